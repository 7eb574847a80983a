#include "dialogs/series_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/catalogue.h"
#include "session/series_play.h"
#include "ui/latin1_text.h"

namespace cw::gui {

namespace {

QLabel* Value(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setMinimumWidth(180);
    return label;
}

QString GameAt(const records::SeriesProgress& progress, const model::GameContext& game, int position) {
    const std::optional<int> code = progress.CodeAt(position);
    return code ? FromLatin1(model::GameName(game, *code)) : QString();
}

QString ResultText(const std::optional<records::SeriesGameResult>& result) {
    if (!result)
        return {};
    return QString("%1 %2").arg(result->won ? "Won" : "Lost").arg(result->score);
}

} // namespace

TfrmSeries::TfrmSeries(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName("frmSeries");
    setWindowTitle("Series");
    title_ = Value("lblSeriesName", this);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    total_ = Value("lblTotScore", this);
    previous_ = Value("lblPrevious", this);
    current_ = Value("lblCurrent", this);
    next_ = Value("lblNext", this);
    counter_ = Value("lblCounter", this);
    counter_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* grid = new QGridLayout;
    const std::pair<const char*, QLabel*> rows[] = {
        {"Tot.Score:", total_}, {"Previous:", previous_}, {"Current:", current_}, {"Next:", next_}};
    int row = 0;
    for (const auto& [caption, value] : rows) {
        grid->addWidget(new QLabel(caption, this), row, 0);
        grid->addWidget(value, row++, 1);
    }
    auto* situation = new QPushButton("Situation...", this);
    situation->setObjectName("btnSituation");
    nextGame_ = new QPushButton("Next game", this);
    nextGame_->setObjectName("btnNextGame");
    auto* quit = new QPushButton("Quit Series", this);
    quit->setObjectName("btnQuitSeries");
    connect(situation, &QPushButton::clicked, this, &TfrmSeries::situationRequested);
    connect(nextGame_, &QPushButton::clicked, this, &TfrmSeries::nextGameRequested);
    connect(quit, &QPushButton::clicked, this, &TfrmSeries::quitRequested);

    auto* top = new QHBoxLayout;
    top->addWidget(title_, 1);
    top->addWidget(counter_);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {situation, nextGame_, quit})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

void TfrmSeries::Refresh(const session::SeriesPlay& series, const model::GameContext& game) {
    if (!series.Progress())
        return;
    const records::SeriesProgress& progress = *series.Progress();
    const int played = std::min(progress.played, progress.GameCount());
    title_->setText("Series: " + FromLatin1(series.Name()));
    total_->setText(QString::number(series.TotalScore()));
    const QString previous = GameAt(progress, game, progress.played - 1);
    const QString result = ResultText(progress.ResultAt(progress.played - 1));
    previous_->setText(result.isEmpty() ? previous : previous + "  (" + result + ")");
    current_->setText(GameAt(progress, game, progress.played));
    next_->setText(GameAt(progress, game, progress.played + 1));
    counter_->setText(QString("%1/%2").arg(played).arg(progress.GameCount()));
    nextGame_->setEnabled(series.CanMoveOn());
}

void TfrmSeries::closeEvent(QCloseEvent* event) {
    event->accept();
    Q_EMIT closedByPlayer();
}

} // namespace cw::gui
