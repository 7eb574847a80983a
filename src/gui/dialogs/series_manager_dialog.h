#pragma once

#include <QDialog>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace cw::gui {

class GameSession;
class QtHost;

// "Series manager": the built-in series and the player's own in a tree, the games of the one
// chosen, and the commands to play a series, see its hi-scores and make, rename or delete one's own.
class TfrmSeriesManager final : public QDialog {
    Q_OBJECT
public:
    struct Services {
        std::function<void(int number)> showHiScores;
        int seriesInProgress = 0; // its number, which cannot be deleted meanwhile; 0 for none
    };
    TfrmSeriesManager(GameSession& session, QtHost& host, Services services, QWidget* parent);

    // After "&Play": the series, its player and the order.
    int ChosenSeries() const;
    QString ChosenPlayer() const;
    bool RandomOrder() const;

    QTreeWidget& Tree() const { return *tree_; }
    QListWidget& Games() const { return *games_; }
    // Selects a series by number; false when the tree lacks it.
    bool SelectSeries(int number);
    void NewSeries();
    void EditSeries();
    void DeleteSeries();
    void Play();

private:
    void FillTree(std::optional<int> select);
    void ShowGames();
    void UpdateButtons();
    std::optional<int> SelectedNumber() const;
    QTreeWidgetItem* Selected() const;

    GameSession& session_;
    QtHost& host_;
    Services services_;
    QComboBox* player_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QListWidget* games_ = nullptr;
    QCheckBox* random_ = nullptr;
    QPushButton* play_ = nullptr;
    QPushButton* hiScores_ = nullptr;
    QPushButton* new_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* delete_ = nullptr;
};

} // namespace cw::gui
