#include "dialogs/series_situation_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "model/catalogue.h"
#include "records/fixed_text.h"
#include "session/series_play.h"
#include "ui/latin1_text.h"

namespace cw::gui {

namespace {

enum Column { Number, Game, Time, Result, Score, Max, ColumnCount };
const char* const ColumnTitles[ColumnCount] = {"N.", "Game", "Time", "W/L", "Score", "Max"};

QTableWidgetItem* Cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

TfrmSeriesSituation::TfrmSeriesSituation(const session::SeriesPlay& series, const model::GameContext& game,
                                         std::function<void()> showHiScores, QWidget* parent)
    : QDialog(parent) {
    setObjectName("frmSeriesSituation");
    setWindowTitle("Series situation");
    const records::SeriesProgress& progress = *series.Progress();
    const int count = progress.GameCount();

    auto* heading =
        new QLabel(QString("Game %1 of %2").arg(std::min(progress.played, count)).arg(count), this);
    heading->setObjectName("lblGameOf");
    auto* total = new QLabel(QString("Tot. Score: %1").arg(series.TotalScore()), this);
    total->setObjectName("lblTotScore");

    grid_ = new QTableWidget(count, ColumnCount, this);
    grid_->setObjectName("grdSituation");
    for (int column = 0; column < ColumnCount; ++column)
        grid_->setHorizontalHeaderItem(column, new QTableWidgetItem(ColumnTitles[column]));
    grid_->verticalHeader()->hide();
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid_->horizontalHeader()->setSectionResizeMode(Game, QHeaderView::Stretch);
    for (int row = 0; row < count; ++row) {
        const int position = row + 1;
        const std::optional<int> code = progress.CodeAt(position);
        grid_->setItem(row, Number, Cell(QString::number(position)));
        grid_->setItem(row, Game, Cell(code ? FromLatin1(model::GameName(game, *code)) : QString()));
        if (const auto result = progress.ResultAt(position)) {
            grid_->setItem(row, Time, Cell(QString::fromStdString(records::ElapsedText(result->seconds))));
            grid_->setItem(row, Result, Cell(result->won ? "Won" : "Lost"));
            grid_->setItem(row, Score, Cell(QString::number(result->score)));
            grid_->setItem(row, Max, Cell(result->reachedMax ? "Yes" : "No"));
        }
    }

    auto* note = new QLabel("'Max = Yes'  Max score for the Game", this);
    auto* hiScores = new QPushButton("  Hi-Scores ", this);
    hiScores->setObjectName("btnHiScores");
    connect(hiScores, &QPushButton::clicked, this, [showHiScores = std::move(showHiScores)] {
        if (showHiScores)
            showHiScores();
    });
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(hiScores);
    bottom->addWidget(note, 1);
    bottom->addWidget(box);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(total);
    layout->addWidget(grid_, 1);
    layout->addLayout(bottom);
    resize(520, 360);
}

} // namespace cw::gui
