#include "dialogs/open_game_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "catalog/feature_texts.h"
#include "catalog/game_search.h"
#include "catalog/recent_lists.h"
#include "catalog/won_lost.h"
#include "dialogs/game_items.h"
#include "dialogs/game_preview.h"
#include "model/catalogue.h"
#include "model/custom_games.h"
#include "model/fixed_fields.h"
#include "model/game_context.h"
#include "model/status_record.h"
#include "records/player_list.h"
#include "records/record_folder.h"
#include "records/statistics_store.h"
#include "ui/card_images.h"
#include "ui/game_session.h"
#include "ui/image_library.h"
#include "ui/latin1_text.h"
#include "ui/qt_host.h"

namespace cw::gui {

using catalog::ChooserView;
namespace Status = model::Status;

namespace {

constexpr std::string_view Preference = "Preference";
constexpr QSize PictureSize{320, 200};

struct ViewButtonText {
    ChooserView view;
    const char* caption;
    const char* hint;
};
constexpr ViewButtonText ViewButtons[] = {
    {ChooserView::AllGames, "&All", "List all the games in alphabetic order"},
    {ChooserView::Groups, "&Groups", "List the games grouped by type"},
    {ChooserView::Selection, "&Popular", "List a selection of the most popular games"},
    {ChooserView::Favourites, "Fa&vorites", "List your favorite games"},
    {ChooserView::Recent, "Rec&ent", "List the games most recently played"},
};

int SettingNumber(const GameSession& session, std::string_view key, int fallback) {
    bool ok = false;
    const int value = QString::fromStdString(session.ReadSetting(Preference, key, "")).toInt(&ok);
    return ok ? value : fallback;
}

} // namespace

// One line of the preview: the value's words and, for the four features, a small gauge.
struct TfrmOpenGame::FeatureLine {
    QLabel* value = nullptr;
    QProgressBar* gauge = nullptr;
};

TfrmOpenGame::TfrmOpenGame(GameSession& session, QtHost& host, const ImageLibrary& library,
                           const CardLook& look, ChooserServices services, QWidget* parent)
    : QDialog(parent), session_(session), host_(host), library_(library), services_(std::move(services)),
      games_(catalog::ChooserGames(session.Game())),
      groups_(catalog::GroupsTree(games_, session.Game().gamesDat.get())),
      items_(std::make_unique<GameItems>(games_, library)),
      preview_(std::make_unique<GamePreview>(session.Game().folders.program, library, look)) {
    setObjectName("TfrmOpenGame");
    setWindowTitle("Open a game");
    BuildControls();
    wonLost_->setChecked(session_.ReadSetting(Preference, "Open_Show_Won_Lost", "N") == "Y");
    showPreview_->setChecked(session_.ReadSetting(Preference, "Open_Preview_Game", "Y") != "N");
    previewPane_->setVisible(showPreview_->isChecked());
    RestoreLastChoice();
}

TfrmOpenGame::~TfrmOpenGame() = default;

void TfrmOpenGame::BuildControls() {
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* playerLabel = new QLabel("Pla&yer:", this);
    player_ = new QComboBox(this);
    player_->setAccessibleName("Player");
    playerLabel->setBuddy(player_);
    const model::GameContext& game = session_.Game();
    const std::string current = model::TrimTrailingBlanks(game.status.Read(Status::PlayerName));
    for (const std::string& name : records::PlayerNames(*session_.Settings(), current))
        player_->addItem(FromLatin1(name));
    player_->setCurrentText(FromLatin1(current));
    top->addWidget(playerLabel);
    top->addWidget(player_, 1);
    top->addSpacing(12);
    auto* searchLabel = new QLabel("&Find:", this);
    search_ = new QLineEdit(this);
    search_->setObjectName("txtSearch");
    search_->setAccessibleName("Find a game by name");
    search_->setPlaceholderText("Type part of a game's name");
    search_->setClearButtonEnabled(true);
    search_->installEventFilter(this);
    searchLabel->setBuddy(search_);
    connect(search_, &QLineEdit::textChanged, this, [this] { Refill(); });
    connect(search_, &QLineEdit::returnPressed, this, [this] {
        if (SelectedCode() != NotAGame)
            accept();
    });
    connect(player_, &QComboBox::currentTextChanged, this, [this] {
        if (wonLost_ && wonLost_->isChecked())
            Refill();
    });
    top->addWidget(searchLabel);
    top->addWidget(search_, 2);
    layout->addLayout(top);

    auto* viewRow = new QHBoxLayout;
    views_ = new QButtonGroup(this);
    views_->setExclusive(true);
    for (const ViewButtonText& entry : ViewButtons) {
        auto* button = new QToolButton(this);
        button->setText(entry.caption);
        button->setToolTip(entry.hint);
        button->setAccessibleName(QString(entry.hint));
        button->setCheckable(true);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setFocusPolicy(Qt::StrongFocus);
        views_->addButton(button, static_cast<int>(entry.view));
        viewRow->addWidget(button);
    }
    viewRow->addStretch(1);
    connect(views_, &QButtonGroup::idClicked, this, [this](int id) {
        search_->clear();
        ShowView(static_cast<ChooserView>(id));
    });
    layout->addLayout(viewRow);

    auto* middle = new QHBoxLayout;
    tree_ = new QTreeWidget(this);
    tree_->setObjectName("tvGames");
    tree_->setAccessibleName("Games");
    tree_->setHeaderHidden(true);
    tree_->setUniformRowHeights(true);
    tree_->setMinimumWidth(260);
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree_, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (QTreeWidgetItem* item = tree_->itemAt(at))
            tree_->setCurrentItem(item);
        PopupMenu()->exec(tree_->viewport()->mapToGlobal(at));
    });
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this] { ShowPreview(); });
    connect(tree_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (GameItems::CodeOf(item) != NotAGame)
            accept();
        else
            item->setExpanded(!item->isExpanded());
    });
    middle->addWidget(tree_, 1);
    previewPane_ = BuildPreview();
    middle->addWidget(previewPane_);
    layout->addLayout(middle, 1);

    auto* options = new QHBoxLayout;
    wonLost_ = new QCheckBox("&Show won and lost", this);
    wonLost_->setToolTip("Mark each game: won, played but never won, or never played");
    connect(wonLost_, &QCheckBox::toggled, this, [this] { Refill(); });
    showPreview_ = new QCheckBox("Show pre&view", this);
    connect(showPreview_, &QCheckBox::toggled, this, [this](bool on) {
        previewPane_->setVisible(on);
        session_.WriteSetting(Preference, "Open_Preview_Game", on ? "Y" : "N");
        ShowPreview();
    });
    options->addWidget(wonLost_);
    options->addWidget(showPreview_);
    options->addStretch(1);
    layout->addLayout(options);

    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(QDialogButtonBox::Ok);
    buttons->addButton(QDialogButtonBox::Cancel);
    rules_ = buttons->addButton("&Rules", QDialogButtonBox::ActionRole);
    statistics_ = buttons->addButton("S&tatistics", QDialogButtonBox::ActionRole);
    QPushButton* saved = buttons->addButton("Open a sa&ved game...", QDialogButtonBox::ActionRole);
    statistics_->setEnabled(static_cast<bool>(services_.showStatistics));
    saved->setEnabled(static_cast<bool>(services_.openSavedGame));
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmOpenGame::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmOpenGame::reject);
    connect(rules_, &QPushButton::clicked, this, [this] {
        if (const int code = SelectedCode(); code != NotAGame && services_.showRules)
            services_.showRules(code, tree_->currentItem()->text(0));
    });
    connect(statistics_, &QPushButton::clicked, this, [this] {
        if (const int code = SelectedCode(); code != NotAGame && services_.showStatistics)
            services_.showStatistics(code);
    });
    connect(saved, &QPushButton::clicked, this, [this] { OpenSavedGame(); });
    layout->addWidget(buttons);
    resize(760, 520);
}

QWidget* TfrmOpenGame::BuildPreview() {
    auto* pane = new QWidget(this);
    pane->setObjectName("pnlPreview");
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(8, 0, 0, 0);
    name_ = new QLabel(pane);
    name_->setObjectName("lblGameName");
    QFont big = name_->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    name_->setFont(big);
    name_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(name_);
    picture_ = new QLabel(pane);
    picture_->setObjectName("imgPreview");
    picture_->setAccessibleName("Picture of the game");
    picture_->setFixedSize(PictureSize);
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setStyleSheet("background-color: #1f6f35; border-radius: 4px;");
    column->addWidget(picture_);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    const char* captions[] = {
        "Decks:", "Game time:", "Difficulty level:", "Skill level:", "Chance of winning:", "Redeals:"};
    for (size_t i = 0; i < std::size(captions); ++i) {
        FeatureLine line;
        auto* row = new QHBoxLayout;
        line.value = new QLabel(pane);
        line.value->setAccessibleName(QString(captions[i]).remove(':'));
        row->addWidget(line.value, 1);
        if (i >= 1 && i <= 4) {
            line.gauge = new QProgressBar(pane);
            line.gauge->setTextVisible(false);
            line.gauge->setFixedSize(60, 8);
            line.gauge->setAccessibleName(QString(captions[i]).remove(':') + " gauge");
            row->addWidget(line.gauge);
        }
        form->addRow(captions[i], row);
        features_.push_back(line);
    }
    column->addLayout(form);
    column->addStretch(1);
    return pane;
}

QAbstractButton* TfrmOpenGame::ViewButton(ChooserView view) const {
    return views_->button(static_cast<int>(view));
}

void TfrmOpenGame::ShowView(ChooserView view) {
    view_ = view;
    if (QAbstractButton* button = ViewButton(view))
        button->setChecked(true);
    Refill();
}

void TfrmOpenGame::Refill() {
    const int selected = SelectedCode();
    if (wonLost_->isChecked()) {
        const model::GameContext& game = session_.Game();
        const std::string player = ToLatin1(player_->currentText());
        auto counters = records::ReadPlayerStatistics(records::RecordFolder(game.folders.data), player);
        auto marks = counters ? std::move(*counters) : std::map<int, records::GameCounters>{};
        // The games of this run are not all in the file yet.
        const int current = static_cast<int>(game.status.ReadNumber(Status::GameCode).value_or(-1));
        const records::RunCounts run = records::ReadRunCounters(game.status, current, player);
        marks[current].won = std::max(marks[current].won, run.won);
        marks[current].lost = std::max(marks[current].lost, run.lost);
        items_->SetMarks(std::move(marks));
    } else {
        items_->SetMarks(std::nullopt);
    }
    tree_->clear();
    if (!search_->text().trimmed().isEmpty()) {
        FillSearchResults(search_->text());
    } else {
        switch (view_) {
        case ChooserView::AllGames:
            FillAllGames();
            break;
        case ChooserView::Groups:
            FillGroups();
            break;
        case ChooserView::Selection:
            FillSelection();
            break;
        case ChooserView::Favourites:
            FillFavourites();
            break;
        case ChooserView::Recent:
            FillRecent();
            break;
        }
    }
    if (selected == NotAGame || !SelectGame(selected)) {
        const bool searching = !search_->text().trimmed().isEmpty();
        if (tree_->topLevelItemCount() > 0 && (searching || view_ != ChooserView::Groups))
            tree_->setCurrentItem(tree_->topLevelItem(0));
    }
    ShowPreview();
}

void TfrmOpenGame::FillAllGames() {
    std::vector<int> codes;
    for (const catalog::ChooserGame& game : games_)
        codes.push_back(game.code);
    items_->AddItems(*tree_, codes);
}

void TfrmOpenGame::FillGroup(QTreeWidgetItem* parent, const catalog::GroupNode& node) {
    for (const catalog::GroupNode& child : node.children) {
        QTreeWidgetItem* folder =
            items_->Folder(QString::fromStdString(child.title), QString::fromStdString(child.picture));
        folder->setData(0, Qt::UserRole + 1, child.id);
        if (parent)
            parent->addChild(folder);
        else
            tree_->addTopLevelItem(folder);
        if (!child.children.empty()) {
            FillGroup(folder, child);
            continue;
        }
        items_->AddItems(*folder, child.codes);
        if (child.id == catalog::GroupId::Customized && child.codes.empty()) {
            auto* note = new QTreeWidgetItem(QStringList(QString::fromLatin1(catalog::HowToCustomize)));
            note->setData(0, GameCodeRole, NotAGame);
            note->setToolTip(0, "Make a game of your own with Tools, Rules Wizard");
            folder->addChild(note);
        }
    }
}

void TfrmOpenGame::FillGroups() {
    FillGroup(nullptr, groups_);
}

void TfrmOpenGame::FillSelection() {
    const model::GameContext& game = session_.Game();
    if (game.gamesDat)
        items_->AddItems(*tree_, catalog::CodesByName(games_, game.gamesDat->featured));
}

void TfrmOpenGame::FillFavourites() {
    if (services_.favourites)
        items_->AddFavourites(*tree_, services_.favourites());
}

void TfrmOpenGame::FillRecent() {
    items_->AddItems(*tree_, catalog::LastPlayedGames(*session_.Settings()));
}

void TfrmOpenGame::FillSearchResults(const QString& text) {
    items_->AddItems(*tree_, catalog::SearchGames(games_, ToLatin1(text)));
}

bool TfrmOpenGame::SelectGame(int code) {
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
        if (GameItems::CodeOf(*it) == code) {
            for (QTreeWidgetItem* parent = (*it)->parent(); parent; parent = parent->parent())
                parent->setExpanded(true);
            tree_->setCurrentItem(*it);
            tree_->scrollToItem(*it);
            return true;
        }
    }
    return false;
}

std::unique_ptr<QMenu> TfrmOpenGame::PopupMenu() {
    auto menu = std::make_unique<QMenu>(this);
    const int code = SelectedCode();
    const bool game = code != NotAGame;
    auto item = [&](const QString& caption, bool enabled, const std::function<void()>& run) {
        QAction* action = menu->addAction(caption);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, run);
        return action;
    };
    item("Statistics", game && static_cast<bool>(services_.showStatistics), [this] { statistics_->click(); });
    item("Rules", game, [this] { rules_->click(); });
    menu->addSeparator();
    item("Favorite games...", static_cast<bool>(services_.organizeFavourites), [this] {
        services_.organizeFavourites();
        Refill();
    });
    if (game && model::IsCustomGameCode(code) && services_.deleteCustomGame) {
        menu->addSeparator();
        item("Delete", true, [this] { DeleteSelectedGame(); })->setObjectName("mnuDeleteCustomGame");
    }
    return menu;
}

void TfrmOpenGame::DeleteSelectedGame() {
    const int code = SelectedCode();
    if (code == NotAGame || !model::IsCustomGameCode(code) || !services_.deleteCustomGame)
        return;
    const catalog::ChooserGame* game = catalog::FindChooserGame(games_, code);
    const QString name = game ? FromLatin1(game->name) : tree_->currentItem()->text(0);
    if (!services_.deleteCustomGame(code, name))
        return;
    games_ = catalog::ChooserGames(session_.Game());
    groups_ = catalog::GroupsTree(games_, session_.Game().gamesDat.get());
    Refill();
}

int TfrmOpenGame::SelectedCode() const {
    return GameItems::CodeOf(tree_->currentItem());
}

int TfrmOpenGame::SelectedGroup() const {
    for (const QTreeWidgetItem* item = tree_->currentItem(); item; item = item->parent())
        if (const QVariant id = item->data(0, Qt::UserRole + 1); id.isValid())
            return id.toInt();
    return catalog::NoGroupNode;
}

void TfrmOpenGame::ShowPreview() {
    const int code = SelectedCode();
    const catalog::ChooserGame* game = catalog::FindChooserGame(games_, code);
    ok_->setEnabled(game != nullptr);
    rules_->setEnabled(game != nullptr);
    statistics_->setEnabled(game != nullptr && static_cast<bool>(services_.showStatistics));
    if (!previewPane_->isVisible() && !showPreview_->isChecked())
        return;
    if (!game) {
        name_->clear();
        picture_->clear();
        for (FeatureLine& line : features_) {
            line.value->clear();
            if (line.gauge)
                line.gauge->setValue(0);
        }
        return;
    }
    name_->setText(FromLatin1(game->name));
    picture_->setPixmap(preview_->Picture(game->custom ? game->baseCode : game->code, PictureSize));
    const catalog::PreviewTexts texts = catalog::PreviewTextsOf(*game);
    const std::string* values[] = {&texts.decks, &texts.gameTime,  &texts.difficulty,
                                   &texts.skill, &texts.winChance, &texts.redeals};
    // Gauges grow with the effort a game asks: longer, harder, more skill, fewer wins.
    const std::pair<int, int> gauges[] = {{0, 0},
                                          {2 - game->features.gameTime, 2},
                                          {game->features.difficulty, 2},
                                          {4 - game->features.skill, 4},
                                          {4 - game->features.winChance, 4},
                                          {0, 0}};
    for (size_t i = 0; i < features_.size(); ++i) {
        features_[i].value->setText(QString::fromStdString(*values[i]));
        if (QProgressBar* gauge = features_[i].gauge) {
            const auto [value, highest] = gauges[i];
            const bool known = !game->custom && value >= 0 && value <= highest;
            gauge->setVisible(known);
            gauge->setRange(0, highest + 1);
            gauge->setValue(known ? value + 1 : 0);
        }
    }
}

void TfrmOpenGame::RestoreLastChoice() {
    const int view = SettingNumber(session_, "Game_TreeType", 0);
    const model::GameContext& game = session_.Game();
    const int current = static_cast<int>(game.status.ReadNumber(Status::GameCode).value_or(-1));
    view_ = view >= 0 && view <= static_cast<int>(ChooserView::Recent) ? static_cast<ChooserView>(view)
                                                                       : ChooserView::Groups;
    ShowView(view_);
    if (view_ == ChooserView::Groups) {
        int group = SettingNumber(session_, "Game_TreeNum", catalog::NoGroupNode);
        const catalog::GroupNode* node = catalog::FindGroup(groups_, group);
        if (model::IsCustomGameCode(current))
            group = catalog::GroupId::Customized;
        else if (!node || std::find(node->codes.begin(), node->codes.end(), current) == node->codes.end())
            group = catalog::FirstGroupHolding(groups_, current);
        for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
            const QVariant id = (*it)->data(0, Qt::UserRole + 1);
            if (id.isValid() && id.toInt() == group) {
                for (int i = 0; i < (*it)->childCount(); ++i)
                    if (GameItems::CodeOf((*it)->child(i)) == current) {
                        for (QTreeWidgetItem* parent = *it; parent; parent = parent->parent())
                            parent->setExpanded(true);
                        tree_->setCurrentItem((*it)->child(i));
                        tree_->scrollToItem((*it)->child(i));
                    }
                break;
            }
        }
    } else {
        SelectGame(current);
    }
    tree_->setFocus();
}

bool TfrmOpenGame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == search_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_PageDown || key == Qt::Key_PageUp) {
            QCoreApplication::sendEvent(tree_, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString TfrmOpenGame::ChosenName() const {
    const catalog::ChooserGame* game = catalog::FindChooserGame(games_, chosenCode_);
    return game ? FromLatin1(game->name) : QString();
}

QString TfrmOpenGame::ChosenPlayer() const {
    return player_->currentText();
}

void TfrmOpenGame::accept() {
    const int code = SelectedCode();
    if (code == NotAGame) {
        host_.Tell(engine::MessageKind::Information, "Open a game", "Open a game");
        return;
    }
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->size().width() : 1024;
    const model::ScreenCheck check = model::CanPlayOnThisScreen(session_.Game(), code, screenWidth);
    if (!check.playable) {
        host_.Tell(engine::MessageKind::Information, check.message, "Open a game");
        return;
    }
    chosenCode_ = code;
    WriteChoice();
    QDialog::accept();
}

void TfrmOpenGame::WriteChoice() {
    records::SettingsFile& settings = *session_.Settings();
    const catalog::ChooserGame* game = catalog::FindChooserGame(games_, chosenCode_);
    settings.Set(Preference, "Open_Show_Won_Lost", wonLost_->isChecked() ? "Y" : "N");
    settings.Set(Preference, "Game", std::to_string(chosenCode_));
    settings.Set(Preference, "Game_Name", game ? game->name : std::string());
    settings.Set(Preference, "Game_TreeNum",
                 std::to_string(view_ == ChooserView::Groups ? SelectedGroup() : catalog::NoGroupNode));
    settings.Set(Preference, "Game_TreePos",
                 std::to_string(tree_->indexOfTopLevelItem(tree_->currentItem())));
    settings.Set(Preference, "Game_TreeType", std::to_string(static_cast<int>(view_)));
    if (auto problem = settings.Save())
        host_.Tell(engine::MessageKind::Warning, problem->message, "Open a game");
}

void TfrmOpenGame::OpenSavedGame() {
    hide();
    if (services_.openSavedGame && services_.openSavedGame()) {
        chosenCode_ = -1;
        QDialog::reject(); // a game is in progress: nothing more to choose
        return;
    }
    show();
}

} // namespace cw::gui
