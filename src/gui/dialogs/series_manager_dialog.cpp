#include "dialogs/series_manager_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/series_edit_dialog.h"
#include "engine/host.h"
#include "model/catalogue.h"
#include "model/fixed_fields.h"
#include "records/player_list.h"
#include "records/series_list.h"
#include "records/settings.h"
#include "ui/game_session.h"
#include "ui/latin1_text.h"
#include "ui/qt_host.h"

namespace cw::gui {

namespace {

constexpr int NumberRole = Qt::UserRole;
constexpr int AddItem = -1;
constexpr int GroupItem = 0;
constexpr const char* RandomKey = "Series_Random";
constexpr const char* TreeKey = "Series_TreeNum";
constexpr const char* NumberKey = "Series_Num";
constexpr const char* BuiltInGroup = "-10";
constexpr const char* CustomizedGroup = "-20";

QPushButton* Button(const QString& caption, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

QTreeWidgetItem* SeriesItem(QTreeWidgetItem* group, const std::string& text, int number) {
    auto* item = new QTreeWidgetItem(group, QStringList(FromLatin1(text)));
    item->setData(0, NumberRole, number);
    return item;
}

} // namespace

TfrmSeriesManager::TfrmSeriesManager(GameSession& session, QtHost& host, Services services, QWidget* parent)
    : QDialog(parent), session_(session), host_(host), services_(std::move(services)) {
    setObjectName("frmSeriesManager");
    setWindowTitle("Series manager");

    auto* playerLabel = new QLabel("Pla&yer:", this);
    player_ = new QComboBox(this);
    player_->setObjectName("cmbPlayer");
    playerLabel->setBuddy(player_);
    const std::string current =
        model::TrimTrailingBlanks(session_.Game().status.Read(model::Status::PlayerName));
    for (const std::string& name : records::PlayerNames(*session_.Settings(), current))
        player_->addItem(FromLatin1(name));
    player_->setCurrentText(FromLatin1(current));

    tree_ = new QTreeWidget(this);
    tree_->setObjectName("tvSeries");
    tree_->setHeaderHidden(true);
    tree_->setMinimumSize(260, 320);
    auto* gamesLabel = new QLabel("Games:", this);
    games_ = new QListWidget(this);
    games_->setObjectName("lstSeriesGames");
    games_->setMinimumWidth(220);
    games_->setSelectionMode(QAbstractItemView::NoSelection);
    random_ = new QCheckBox("&Random sequence", this);
    random_->setObjectName("chkRandom");
    random_->setChecked(session_.ReadSetting(records::SettingsSection::Preference, RandomKey, "N") == "Y");

    play_ = Button("&Play", "btnPlay", this);
    play_->setDefault(true);
    auto* close = Button("Close", "btnClose", this);
    hiScores_ = Button("   Hi-Scores  ", "btnHiScores", this);
    new_ = Button("&New", "btnNew", this);
    edit_ = Button("&Edit", "btnEdit", this);
    delete_ = Button("&Delete", "btnDelete", this);

    auto* top = new QHBoxLayout;
    top->addWidget(playerLabel);
    top->addWidget(player_, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(gamesLabel);
    right->addWidget(games_, 1);
    right->addWidget(random_);
    auto* middle = new QHBoxLayout;
    middle->addWidget(tree_, 1);
    middle->addLayout(right, 1);
    auto* own = new QHBoxLayout;
    for (QPushButton* button : {new_, edit_, delete_})
        own->addWidget(button);
    own->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(hiScores_);
    bottom->addStretch();
    bottom->addWidget(play_);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addLayout(own);
    layout->addLayout(bottom);

    connect(tree_, &QTreeWidget::currentItemChanged, this, [this] {
        ShowGames();
        UpdateButtons();
    });
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        const int number = item->data(0, NumberRole).toInt();
        if (number == AddItem)
            NewSeries();
        else if (number != GroupItem)
            Play();
    });
    connect(play_, &QPushButton::clicked, this, &TfrmSeriesManager::Play);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(hiScores_, &QPushButton::clicked, this, [this] {
        if (const auto number = SelectedNumber(); number && services_.showHiScores)
            services_.showHiScores(*number);
    });
    connect(new_, &QPushButton::clicked, this, &TfrmSeriesManager::NewSeries);
    connect(edit_, &QPushButton::clicked, this, &TfrmSeriesManager::EditSeries);
    connect(delete_, &QPushButton::clicked, this, &TfrmSeriesManager::DeleteSeries);

    const QString last =
        QString::fromStdString(session_.ReadSetting(records::SettingsSection::Preference, NumberKey, "1"));
    FillTree(last.toInt());
}

void TfrmSeriesManager::FillTree(std::optional<int> select) {
    tree_->clear();
    auto* builtIn = new QTreeWidgetItem(tree_, QStringList("All series (alphabetically)"));
    builtIn->setData(0, NumberRole, GroupItem);
    std::vector<records::SeriesDefinition> series = records::BuiltInSeries();
    std::sort(series.begin(), series.end(),
              [](const auto& a, const auto& b) { return a.treeName < b.treeName; });
    for (const records::SeriesDefinition& one : series)
        SeriesItem(builtIn, one.treeName, one.number);

    auto* customized = new QTreeWidgetItem(tree_, QStringList("Customized"));
    customized->setData(0, NumberRole, GroupItem);
    auto user = records::ReadUserSeries(records::RecordFolder(session_.Game().folders.data));
    if (!user)
        engine::Warn(host_, user.Failure().message);
    std::vector<records::SeriesDefinition> own = user ? *user : std::vector<records::SeriesDefinition>{};
    std::sort(own.begin(), own.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    for (const records::SeriesDefinition& one : own)
        SeriesItem(customized, one.name, one.number);
    SeriesItem(customized, "(Add a new Series)", AddItem);
    tree_->expandAll();
    if (!select || !SelectSeries(*select))
        tree_->setCurrentItem(builtIn->child(0));
}

bool TfrmSeriesManager::SelectSeries(int number) {
    for (QTreeWidgetItemIterator it(tree_); *it; ++it)
        if ((*it)->data(0, NumberRole).toInt() == number && number != GroupItem) {
            tree_->setCurrentItem(*it);
            return true;
        }
    return false;
}

QTreeWidgetItem* TfrmSeriesManager::Selected() const {
    return tree_->currentItem();
}

std::optional<int> TfrmSeriesManager::SelectedNumber() const {
    const QTreeWidgetItem* item = Selected();
    const int number = item ? item->data(0, NumberRole).toInt() : GroupItem;
    return number > GroupItem ? std::optional<int>(number) : std::nullopt;
}

void TfrmSeriesManager::ShowGames() {
    games_->clear();
    const std::optional<int> number = SelectedNumber();
    if (!number)
        return;
    const auto series = records::FindSeries(records::RecordFolder(session_.Game().folders.data), *number);
    if (!series)
        return;
    for (const int code : series->games) {
        const std::string name = model::GameName(session_.Game(), code);
        games_->addItem(name.empty() ? QString("Game %1 (not available yet)").arg(code, 3, 10, QChar('0'))
                                     : FromLatin1(name));
    }
}

void TfrmSeriesManager::UpdateButtons() {
    const std::optional<int> number = SelectedNumber();
    const bool own = number && *number >= records::FirstUserSeries;
    play_->setEnabled(number.has_value());
    hiScores_->setEnabled(number.has_value());
    edit_->setEnabled(own);
    delete_->setEnabled(own && *number != services_.seriesInProgress);
}

void TfrmSeriesManager::NewSeries() {
    const records::RecordFolder folder(session_.Game().folders.data);
    int added = 0;
    TfrmSeriesEdit dialog(
        session_.Game(), host_, std::nullopt,
        [&](const std::string& name, const std::vector<int>& games) -> std::optional<std::string> {
            auto number = records::AddUserSeries(folder, name, games);
            if (!number)
                return number.Failure().message;
            added = *number;
            return std::nullopt;
        },
        this);
    if (host_.RunDialog(dialog) == QDialog::Accepted)
        FillTree(added);
}

void TfrmSeriesManager::EditSeries() {
    const std::optional<int> number = SelectedNumber();
    if (!number || *number < records::FirstUserSeries)
        return;
    const records::RecordFolder folder(session_.Game().folders.data);
    const auto series = records::FindSeries(folder, *number);
    if (!series)
        return;
    TfrmSeriesEdit dialog(
        session_.Game(), host_, series->name,
        [&](const std::string& name, const std::vector<int>&) -> std::optional<std::string> {
            if (auto problem = records::RenameUserSeries(folder, *number, name))
                return problem->message;
            return std::nullopt;
        },
        this);
    if (host_.RunDialog(dialog) == QDialog::Accepted)
        FillTree(*number);
}

void TfrmSeriesManager::DeleteSeries() {
    const std::optional<int> number = SelectedNumber();
    if (!number || *number < records::FirstUserSeries || *number == services_.seriesInProgress)
        return;
    const records::RecordFolder folder(session_.Game().folders.data);
    const auto series = records::FindSeries(folder, *number);
    if (!series)
        return;
    const std::string question = std::string(records::SeriesText::DeleteQuestion) + series->name;
    if (host_.Ask(engine::MessageKind::Confirmation, question, engine::Buttons::YesNo) != engine::Answer::Yes)
        return;
    if (auto problem = records::DeleteUserSeries(folder, *number))
        engine::Warn(host_, problem->message);
    FillTree(std::nullopt);
}

void TfrmSeriesManager::Play() {
    const std::optional<int> number = SelectedNumber();
    if (!number)
        return;
    session_.WriteSetting(records::SettingsSection::Preference, RandomKey, random_->isChecked() ? "Y" : "N");
    session_.WriteSetting(records::SettingsSection::Preference, TreeKey,
                          *number >= records::FirstUserSeries ? CustomizedGroup : BuiltInGroup);
    accept();
}

int TfrmSeriesManager::ChosenSeries() const {
    return SelectedNumber().value_or(0);
}

QString TfrmSeriesManager::ChosenPlayer() const {
    return player_->currentText();
}

bool TfrmSeriesManager::RandomOrder() const {
    return random_->isChecked();
}

} // namespace cw::gui
