#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;

namespace cw::model {
struct GameContext;
}

namespace cw::gui {

class QtHost;

// "New Series" or "Edit Series": a name and, for a new series, its games chosen from all games.
// OK hands both to the caller, whose answer (a message) keeps the dialog open.
class TfrmSeriesEdit final : public QDialog {
    Q_OBJECT
public:
    // What OK does with the name (Latin-1, blanks around it removed) and the games: nothing when
    // done, else why it was refused.
    using Accept =
        std::function<std::optional<std::string>(const std::string& name, const std::vector<int>& games)>;

    // With a name the series exists: only its name can change.
    TfrmSeriesEdit(model::GameContext& game, QtHost& host, const std::optional<std::string>& name,
                   Accept accept, QWidget* parent);

    QLineEdit& NameField() const { return *name_; }
    QListWidget& AllGames() const { return *all_; }
    QListWidget& Selected() const { return *selected_; }
    void AddSelectedGame();
    void RemoveSelectedGame();
    void RemoveAllGames();
    // The OK button.
    void TryAccept();

private:
    model::GameContext& game_;
    QtHost& host_;
    Accept accept_;
    bool nameOnly_ = false;
    QLineEdit* name_ = nullptr;
    QListWidget* all_ = nullptr;
    QListWidget* selected_ = nullptr;
};

} // namespace cw::gui
