#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

#include "catalog/chooser_games.h"
#include "catalog/favourite_list.h"
#include "catalog/game_groups.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace cw::gui {

class GameItems;
class GamePreview;
class GameSession;
class ImageLibrary;
class QtHost;
struct CardLook;

// What the chooser asks of the window around it.
struct ChooserServices {
    std::function<void(int code, const QString& name)> showRules;
    std::function<void(int code)> showStatistics; // empty while there is no statistics window
    std::function<bool()> openSavedGame;          // true when a game is then in progress
    std::function<catalog::FavouriteList()> favourites;
    std::function<void()> organizeFavourites;
    // Asks, then removes a player's game; true when it was removed.
    std::function<bool(int code, const QString& name)> deleteCustomGame;
};

// "Open a game": every game kind by name, by group, the popular ones, the favourites and the
// recent ones, with a search box over all of them and a preview of the selected game.
class TfrmOpenGame final : public QDialog {
    Q_OBJECT
public:
    TfrmOpenGame(GameSession& session, QtHost& host, const ImageLibrary& library, const CardLook& look,
                 ChooserServices services, QWidget* parent);
    ~TfrmOpenGame() override;

    int ChosenCode() const { return chosenCode_; }
    QString ChosenName() const;
    QString ChosenPlayer() const;

    // The parts tests drive.
    void ShowView(catalog::ChooserView view);
    catalog::ChooserView ShownView() const { return view_; }
    QLineEdit& SearchBox() const { return *search_; }
    QTreeWidget& Tree() const { return *tree_; }
    QAbstractButton* ViewButton(catalog::ChooserView view) const;
    QCheckBox& WonLostBox() const { return *wonLost_; }
    QLabel& PreviewPicture() const { return *picture_; }
    QLabel& PreviewName() const { return *name_; }
    // Selects the first item of the game in the tree shown; false when it is not there.
    bool SelectGame(int code);
    int SelectedCode() const;

    // The tree's pop-up menu for the selected game: statistics, rules, favourites, and removal of
    // a player's game.
    std::unique_ptr<QMenu> PopupMenu();
    // "Delete" of the pop-up menu: the selected game, when it is a player's.
    void DeleteSelectedGame();

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct FeatureLine;
    void BuildControls();
    QWidget* BuildPreview();
    void Refill();
    void FillAllGames();
    void FillGroups();
    void FillGroup(QTreeWidgetItem* parent, const catalog::GroupNode& node);
    void FillSelection();
    void FillFavourites();
    void FillRecent();
    void FillSearchResults(const QString& text);
    void ShowPreview();
    void OpenSavedGame();
    void RestoreLastChoice();
    int SelectedGroup() const;
    void WriteChoice();

    GameSession& session_;
    QtHost& host_;
    const ImageLibrary& library_;
    ChooserServices services_;
    std::vector<catalog::ChooserGame> games_;
    catalog::GroupNode groups_;
    std::unique_ptr<GameItems> items_;
    std::unique_ptr<GamePreview> preview_;
    catalog::ChooserView view_ = catalog::ChooserView::AllGames;
    int chosenCode_ = -1;

    QComboBox* player_ = nullptr;
    QButtonGroup* views_ = nullptr;
    QLineEdit* search_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QWidget* previewPane_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* picture_ = nullptr;
    std::vector<FeatureLine> features_;
    QCheckBox* wonLost_ = nullptr;
    QCheckBox* showPreview_ = nullptr;
    QPushButton* rules_ = nullptr;
    QPushButton* statistics_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace cw::gui
