#include "dialogs/multi_player_statistics_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/lifecycle.h"
#include "records/multi_player_settings.h"
#include "ui/game_session.h"
#include "ui/latin1_text.h"

namespace cw::gui {

TfrmMultiPlayerStatistics::TfrmMultiPlayerStatistics(GameSession& session, QWidget* parent)
    : QDialog(parent) {
    setObjectName("TfrmMultiPlayerStatistics");
    setWindowTitle(tr("Multi-Player Statistics"));
    auto* column = new QVBoxLayout(this);
    const std::vector<records::TotalsRow> rows = records::PlayerTotalsRows(*session.Settings());
    grid_ = new QTableWidget(static_cast<int>(rows.size()), 5, this);
    grid_->setObjectName("grdPlayers");
    grid_->setAccessibleName(tr("Players"));
    grid_->setHorizontalHeaderLabels({tr("Player"), tr("Played"), tr("Won"), tr("Score"), tr("Time")});
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const records::TotalsRow& row = rows[static_cast<size_t>(i)];
        const QString cells[] = {FromLatin1(row.player), QString::number(row.totals.played),
                                 QString::number(row.totals.won), QString::number(row.totals.score),
                                 QString::fromStdString(engine::ElapsedText(row.totals.seconds))};
        for (int cell = 0; cell < 5; ++cell) {
            auto* item = new QTableWidgetItem(cells[cell]);
            if (cell > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid_->setItem(i, cell, item);
        }
    }
    column->addWidget(grid_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    resize(460, 200);
}

} // namespace cw::gui
