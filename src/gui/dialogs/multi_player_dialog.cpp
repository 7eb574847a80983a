#include "dialogs/multi_player_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/record_choices.h"
#include "records/player_list.h"
#include "ui/game_session.h"
#include "ui/latin1_text.h"
#include "ui/qt_host.h"

namespace cw::gui {

TfrmMultiPlayer::TfrmMultiPlayer(GameSession& session, QtHost& host, QWidget* parent)
    : QDialog(parent), host_(host) {
    setObjectName("TfrmMultiPlayer");
    setWindowTitle(tr("Multi-Players Mode"));
    const records::SettingsFile& settings = *session.Settings();
    const records::MultiPlayerChoice stored = records::ReadMultiPlayerChoice(settings);
    auto* column = new QVBoxLayout(this);

    auto* count = new QGroupBox(tr("Number of Players "), this);
    auto* countRow = new QHBoxLayout(count);
    two_ = new QRadioButton(tr("Two Players"), count);
    two_->setObjectName("rbTwoPlayers");
    three_ = new QRadioButton(tr("Three Players"), count);
    three_->setObjectName("rbThreePlayers");
    countRow->addWidget(two_);
    countRow->addWidget(three_);
    (stored.players.size() == records::MultiPlayerFormat::MostPlayers ? three_ : two_)->setChecked(true);
    column->addWidget(count);

    auto* form = new QFormLayout();
    const std::vector<std::string> names =
        records::PlayerNames(settings, ToLatin1(CurrentPlayerName(session)));
    for (int place = 1; place <= records::MultiPlayerFormat::MostPlayers; ++place) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString("cboPlayer%1").arg(place));
        box->setAccessibleName(tr("Player %1").arg(place));
        box->addItem(QString());
        for (const std::string& name : names)
            box->addItem(FromLatin1(name));
        const auto index = static_cast<size_t>(place - 1);
        if (index < stored.players.size())
            box->setCurrentIndex(std::max(0, box->findText(FromLatin1(stored.players[index]))));
        players_[index] = box;
        form->addRow(tr("Player %1:").arg(place), box);
    }
    column->addLayout(form);

    sameNumber_ = new QCheckBox(tr("Play the same Game Number"), this);
    sameNumber_->setObjectName("chkSameGameNumber");
    sameNumber_->setChecked(stored.sameGameNumber);
    column->addWidget(sameNumber_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    QPushButton* play = buttons->addButton(tr("Play"), QDialogButtonBox::AcceptRole);
    play->setObjectName("btnPlay");
    play->setDefault(true);
    column->addWidget(buttons);
    connect(play, &QPushButton::clicked, this, &TfrmMultiPlayer::Play);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(three_, &QRadioButton::toggled, this, [this] { ShowPlayerCount(); });
    ShowPlayerCount();
}

int TfrmMultiPlayer::PlayerCount() const {
    return three_->isChecked() ? records::MultiPlayerFormat::MostPlayers
                               : records::MultiPlayerFormat::FewestPlayers;
}

void TfrmMultiPlayer::ShowPlayerCount() {
    players_.back()->setEnabled(PlayerCount() == records::MultiPlayerFormat::MostPlayers);
}

void TfrmMultiPlayer::Play() {
    records::MultiPlayerChoice choice;
    for (int place = 1; place <= PlayerCount(); ++place)
        choice.players.push_back(ToLatin1(PlayerBox(place).currentText()));
    choice.sameGameNumber = sameNumber_->isChecked();
    if (const auto refusal = records::CheckMultiPlayerChoice(choice.players)) {
        host_.Tell(engine::MessageKind::Information, *refusal, "");
        return;
    }
    choice_ = std::move(choice);
    accept();
}

} // namespace cw::gui
