#pragma once

#include <QDialog>

class QTableWidget;

namespace cw::gui {

class GameSession;

// "Multi-Player Statistics": the totals of each player of the mode since it was started.
class TfrmMultiPlayerStatistics final : public QDialog {
    Q_OBJECT
public:
    TfrmMultiPlayerStatistics(GameSession& session, QWidget* parent);

    QTableWidget& Grid() const { return *grid_; }

private:
    QTableWidget* grid_;
};

} // namespace cw::gui
