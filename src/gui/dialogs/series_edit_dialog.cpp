#include "dialogs/series_edit_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/host.h"
#include "model/catalogue.h"
#include "records/latin1.h"
#include "records/series_list.h"
#include "ui/latin1_text.h"
#include "ui/qt_host.h"

namespace cw::gui {

namespace {

constexpr int CodeRole = Qt::UserRole;

QListWidget* GameList(const QString& name, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setMinimumSize(220, 260);
    return list;
}

} // namespace

TfrmSeriesEdit::TfrmSeriesEdit(model::GameContext& game, QtHost& host, const std::optional<std::string>& name,
                               Accept accept, QWidget* parent)
    : QDialog(parent), game_(game), host_(host), accept_(std::move(accept)), nameOnly_(name.has_value()) {
    setObjectName("frmSeriesEdit");
    setWindowTitle(nameOnly_ ? "Edit Series" : "New Series");
    auto* layout = new QVBoxLayout(this);
    auto* nameLabel = new QLabel("Series name:", this);
    name_ = new QLineEdit(this);
    name_->setObjectName("edtSeriesName");
    name_->setMaxLength(static_cast<int>(records::SeriesNameLimit));
    if (name)
        name_->setText(FromLatin1(*name));
    nameLabel->setBuddy(name_);
    layout->addWidget(nameLabel);
    layout->addWidget(name_);

    if (!nameOnly_) {
        auto* grid = new QGridLayout;
        auto* allLabel = new QLabel("&Games list:", this);
        auto* selectedLabel = new QLabel("&Selected games:", this);
        all_ = GameList("lstAllGames", this);
        selected_ = GameList("lstSelectedGames", this);
        allLabel->setBuddy(all_);
        selectedLabel->setBuddy(selected_);
        for (const std::string& gameName : model::AllGameNames(game_)) {
            auto* item = new QListWidgetItem(FromLatin1(gameName), all_);
            item->setData(CodeRole, model::GameCodeByName(game_, gameName));
        }
        auto* buttons = new QVBoxLayout;
        const std::pair<const char*, void (TfrmSeriesEdit::*)()> actions[] = {
            {"Add the selected game", &TfrmSeriesEdit::AddSelectedGame},
            {"Remove the selected game", &TfrmSeriesEdit::RemoveSelectedGame},
            {"Remove all games", &TfrmSeriesEdit::RemoveAllGames},
        };
        buttons->addStretch();
        for (const auto& [caption, action] : actions) {
            auto* button = new QPushButton(caption, this);
            connect(button, &QPushButton::clicked, this, action);
            buttons->addWidget(button);
        }
        buttons->addStretch();
        connect(all_, &QListWidget::itemDoubleClicked, this, &TfrmSeriesEdit::AddSelectedGame);
        connect(selected_, &QListWidget::itemDoubleClicked, this, &TfrmSeriesEdit::RemoveSelectedGame);
        grid->addWidget(allLabel, 0, 0);
        grid->addWidget(selectedLabel, 0, 2);
        grid->addWidget(all_, 1, 0);
        grid->addLayout(buttons, 1, 1);
        grid->addWidget(selected_, 1, 2);
        layout->addLayout(grid, 1);
    }

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    box->button(QDialogButtonBox::Ok)->setObjectName("btnOK");
    connect(box, &QDialogButtonBox::accepted, this, &TfrmSeriesEdit::TryAccept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);
}

void TfrmSeriesEdit::AddSelectedGame() {
    if (QListWidgetItem* item = all_->currentItem())
        selected_->addItem(item->clone());
}

void TfrmSeriesEdit::RemoveSelectedGame() {
    delete selected_->takeItem(selected_->currentRow());
}

void TfrmSeriesEdit::RemoveAllGames() {
    selected_->clear();
}

void TfrmSeriesEdit::TryAccept() {
    std::vector<int> games;
    for (int row = 0; selected_ != nullptr && row < selected_->count(); ++row)
        games.push_back(selected_->item(row)->data(CodeRole).toInt());
    const std::optional<std::string> name = records::Utf8ToLatin1(name_->text().trimmed().toStdString());
    const std::optional<std::string> refused =
        name ? accept_(*name, games) : std::optional<std::string>(records::SeriesText::NameCharacters);
    if (refused) {
        engine::Warn(host_, *refused);
        return;
    }
    accept();
}

} // namespace cw::gui
