#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "records/multi_player_settings.h"

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace cw::gui {

class GameSession;
class QtHost;

// "Multi-Players Mode": two or three players from the players' list and whether they play the
// same game numbers. "Play" closes it only when the choice will do.
class TfrmMultiPlayer final : public QDialog {
    Q_OBJECT
public:
    TfrmMultiPlayer(GameSession& session, QtHost& host, QWidget* parent);

    QRadioButton& ThreePlayers() const { return *three_; }
    QComboBox& PlayerBox(int place) const { return *players_.at(static_cast<size_t>(place - 1)); }
    QCheckBox& SameGameNumber() const { return *sameNumber_; }
    // The choice "Play" accepted.
    const std::optional<records::MultiPlayerChoice>& Choice() const { return choice_; }

    void Play();

private:
    int PlayerCount() const;
    void ShowPlayerCount();

    QtHost& host_;
    QRadioButton* two_;
    QRadioButton* three_;
    std::array<QComboBox*, records::MultiPlayerFormat::MostPlayers> players_{};
    QCheckBox* sameNumber_;
    std::optional<records::MultiPlayerChoice> choice_;
};

} // namespace cw::gui
