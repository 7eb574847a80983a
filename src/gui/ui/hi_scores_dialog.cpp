#include "ui/hi_scores_dialog.h"

#include <algorithm>

#include <QBrush>
#include <QDate>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <ctime>

#include "engine/host.h"
#include "model/catalogue.h"
#include "model/fixed_fields.h"
#include "model/rule_table_loading.h"
#include "records/hi_scores.h"
#include "records/series_list.h"
#include "records/settings.h"
#include "ui/game_session.h"
#include "ui/qt_host.h"

namespace cw::gui {

namespace {

namespace Status = model::Status;

constexpr const char* DontShowAgainItem = "&Don't show Hi-Scores dialog box again...";
constexpr const char* DontShowAgainQuestion =
    "The enter Hi-Scores dialog box will not open again.\rIf you want, you can change this option in the "
    "\"Customize\" dialog box.";
constexpr const char* ClearValuesItem = "Clear values...";
constexpr const char* NotAvailableYet = "Not available yet";
constexpr const char* ConfirmEnterKey = "ConfirmEnterHiScores";
constexpr const char* DefaultScoringMethod = "01";
constexpr int PictureSize = 56;
constexpr int GamesListWidth = 210;
constexpr int DialogWidth = 780;
const QColor NewEntryColour(255, 236, 160);

enum Column { Rank, Player, Score, Time, Result, Date, GameNumber, ColumnCount };
const char* const ColumnTitles[ColumnCount] = {"N.", "Player", "Score", "Time", "W/L", "Date", "Game number"};
// A series list keeps there whether every game reached its maximum score.
constexpr const char* SeriesMaxTitle = "Max";

QString Latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<int>(text.size()));
}

// A cup on a plinth; a new result gets rays of light behind it.
QPixmap CupPicture(bool newEntry, qreal pixelRatio) {
    QPixmap picture(QSize(PictureSize, PictureSize) * pixelRatio);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(PictureSize / 2.0, PictureSize / 2.0 - 4);
    if (newEntry) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 214, 90, 150));
        constexpr int Rays = 12;
        for (int ray = 0; ray < Rays; ++ray) {
            painter.save();
            painter.translate(centre);
            painter.rotate(ray * 360.0 / Rays);
            painter.drawPolygon(QPolygonF({QPointF(-3, 0), QPointF(3, 0), QPointF(0, -27)}));
            painter.restore();
        }
    }
    const QColor gold(222, 170, 40);
    const QColor edge(140, 96, 10);
    painter.setPen(QPen(edge, 1.2));
    painter.setBrush(gold);
    QPainterPath bowl;
    bowl.moveTo(15, 10);
    bowl.lineTo(41, 10);
    bowl.cubicTo(41, 28, 34, 34, 28, 34);
    bowl.cubicTo(22, 34, 15, 28, 15, 10);
    painter.drawPath(bowl);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(gold.darker(115), 3));
    painter.drawArc(QRectF(7, 12, 12, 12), 90 * 16, 180 * 16);
    painter.drawArc(QRectF(37, 12, 12, 12), 270 * 16, 180 * 16);
    painter.setPen(QPen(edge, 1.2));
    painter.setBrush(gold);
    painter.drawRect(QRectF(26, 34, 4, 7));
    painter.setBrush(QColor(96, 60, 30));
    painter.drawRoundedRect(QRectF(17, 41, 22, 7), 1.5, 1.5);
    return picture;
}

QString ShortDate(const std::optional<records::LocalDateTime>& date) {
    if (!date)
        return {};
    const QDate day(date->year, date->month, date->day);
    return day.isValid() ? QLocale().toString(day, QLocale::ShortFormat) : QString();
}

QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

} // namespace

TfrmHiScores::TfrmHiScores(GameSession& session, QtHost& host, records::HiScoreKind kind, int gameCode,
                           std::optional<NewEntry> newEntry, QWidget* parent)
    : QDialog(parent), session_(session), host_(host), kind_(kind), newEntry_(newEntry) {
    setObjectName("frmHiScores");
    setWindowTitle("Hi-Scores");

    picture_ = new QLabel(this);
    picture_->setObjectName(newEntry_ ? "imgNewHiScore" : "imgHiScores");
    picture_->setPixmap(CupPicture(newEntry_.has_value(), devicePixelRatioF()));
    heading_ = new QLabel(this);
    heading_->setObjectName("lblTitle");
    heading_->setWordWrap(true);
    QFont bold = heading_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    heading_->setFont(bold);
    auto* top = new QHBoxLayout;
    top->addWidget(picture_);
    top->addWidget(heading_, 1);

    grid_ = new QTableWidget(records::HiScoreListLength, ColumnCount, this);
    grid_->setObjectName("grdHiScores");
    for (int column = 0; column < ColumnCount; ++column)
        grid_->setHorizontalHeaderItem(column, new QTableWidgetItem(ColumnTitles[column]));
    if (kind_ == records::HiScoreKind::Series)
        grid_->horizontalHeaderItem(GameNumber)->setText(SeriesMaxTitle);
    grid_->verticalHeader()->hide();
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setFocusPolicy(Qt::NoFocus);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid_->horizontalHeader()->setSectionResizeMode(Player, QHeaderView::Stretch);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid_, &QWidget::customContextMenuRequested, this, &TfrmHiScores::ShowPopup);

    games_ = new QListWidget(this);
    games_->setObjectName("lstGames");
    games_->setFixedWidth(GamesListWidth);
    for (const std::string& name : ListNames())
        games_->addItem(Latin1(name));
    connect(games_, &QListWidget::currentTextChanged, this, [this](const QString& name) {
        const int code = CodeOf(name.toLatin1().toStdString());
        if (code >= 0 && code != shownCode_)
            ShowList(code);
    });

    auto* middle = new QHBoxLayout;
    middle->addWidget(grid_, 1);
    middle->addWidget(games_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("btnOK");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addWidget(buttons);

    popup_ = new QMenu(this);
    popup_->setObjectName("popHiScores");
    popup_->setToolTipsVisible(true);
    if (newEntry_) {
        QAction* never = popup_->addAction(DontShowAgainItem, this, &TfrmHiScores::DontShowAgain);
        never->setObjectName("popDontShowAgain");
    }
    // The clearing dialog comes with the statistics dialogs.
    QAction* clear = popup_->addAction(ClearValuesItem);
    clear->setObjectName("popClearValues");
    clear->setEnabled(false);
    clear->setToolTip(NotAvailableYet);

    ShowList(gameCode);
    if (newEntry_) {
        const std::string name = NameOf(newEntry_->gameCode);
        setWindowTitle(Latin1(kind_ == records::HiScoreKind::Game ? records::NewHiScoreTitle(name)
                                                                  : records::NewSeriesHiScoreTitle(name)));
    }
    heading_->setText(windowTitle());
    // The whole list shows, without room to spare.
    grid_->setMinimumHeight(grid_->horizontalHeader()->sizeHint().height() +
                            grid_->rowCount() * grid_->verticalHeader()->defaultSectionSize() +
                            2 * grid_->frameWidth());
    resize(DialogWidth, sizeHint().height());
}

void TfrmHiScores::ShowList(int gameCode) {
    shownCode_ = gameCode;
    const QString name = Latin1(NameOf(gameCode));
    setWindowTitle(QString::fromStdString(records::HiScoresCaption(name.toLatin1().toStdString())));
    heading_->setText(windowTitle());
    const QList<QListWidgetItem*> found = games_->findItems(name, Qt::MatchExactly);
    if (!found.isEmpty() && games_->currentItem() != found.constFirst()) {
        games_->setCurrentItem(found.constFirst());
        games_->scrollToItem(found.constFirst(), QAbstractItemView::PositionAtCenter);
    }
    FillGrid(gameCode);
}

void TfrmHiScores::FillGrid(int gameCode) {
    model::GameContext& game = session_.Game();
    grid_->clearContents();
    const records::DefaultListBasis basis = BasisOf(gameCode);
    std::string method = model::TrimTrailingBlanks(game.status.Read(Status::ScoringMode));
    if (kind_ == records::HiScoreKind::Series)
        method.clear();
    records::HiScoreListId list{kind_, gameCode, method.empty() ? std::string(DefaultScoringMethod) : method};
    const records::SettingsFile* settings = session_.Settings();
    const bool statistics = settings == nullptr || !records::StatisticsDisabled(*settings);
    records::Notices notices;
    const auto entries =
        records::ReadHiScores(records::RecordFolder(game.folders.data), list, basis, statistics, notices);
    for (const std::string& notice : notices)
        engine::Warn(host_, notice);
    if (!entries) {
        engine::Warn(host_, entries.Failure().message);
        return;
    }
    const std::vector<records::HiScoreRow> rows = records::HiScoreRows(*entries);
    for (int row = 0; row < static_cast<int>(rows.size()) && row < grid_->rowCount(); ++row) {
        const records::HiScoreRow& entry = rows[static_cast<size_t>(row)];
        grid_->setItem(row, Rank, Cell(Latin1(entry.rank), Qt::AlignRight));
        grid_->setItem(row, Player, Cell(Latin1(entry.player), Qt::AlignLeft));
        grid_->setItem(row, Score, Cell(Latin1(entry.score), Qt::AlignRight));
        grid_->setItem(row, Time, Cell(Latin1(entry.time), Qt::AlignRight));
        grid_->setItem(row, Result, Cell(Latin1(entry.result), Qt::AlignLeft));
        grid_->setItem(row, Date, Cell(ShortDate(entry.date), Qt::AlignRight));
        grid_->setItem(row, GameNumber, Cell(Latin1(entry.gameNumber), Qt::AlignRight));
    }
    if (newEntry_ && newEntry_->gameCode == gameCode)
        HighlightRow(newEntry_->rank);
}

std::vector<std::string> TfrmHiScores::ListNames() const {
    if (kind_ == records::HiScoreKind::Game)
        return model::AllGameNames(session_.Game());
    std::vector<std::string> names;
    for (const records::SeriesDefinition& series : records::BuiltInSeries())
        names.push_back(series.name);
    if (auto user = records::ReadUserSeries(records::RecordFolder(session_.Game().folders.data)))
        for (const records::SeriesDefinition& series : *user)
            names.push_back(series.name);
    std::sort(names.begin(), names.end());
    return names;
}

std::string TfrmHiScores::NameOf(int code) const {
    if (kind_ == records::HiScoreKind::Game)
        return model::GameName(session_.Game(), code);
    const auto series = records::FindSeries(records::RecordFolder(session_.Game().folders.data), code);
    return series ? series->name : std::string();
}

int TfrmHiScores::CodeOf(const std::string& name) const {
    if (kind_ == records::HiScoreKind::Game)
        return model::GameCodeByName(session_.Game(), name);
    for (const records::SeriesDefinition& series : records::BuiltInSeries())
        if (series.name == name)
            return series.number;
    if (auto user = records::ReadUserSeries(records::RecordFolder(session_.Game().folders.data)))
        for (const records::SeriesDefinition& series : *user)
            if (series.name == name)
                return series.number;
    return -1;
}

records::DefaultListBasis TfrmHiScores::BasisOf(int code) const {
    records::DefaultListBasis basis;
    basis.now = records::ToLocalDateTime(std::time(nullptr));
    if (kind_ == records::HiScoreKind::Series) {
        const auto series = records::FindSeries(records::RecordFolder(session_.Game().folders.data), code);
        basis.seriesGames = series ? static_cast<int>(series->games.size()) : 0;
    } else if (const auto rules = model::RuleTableOf(session_.Game(), code)) {
        basis.deckSize = rules->Get(model::Row::DeckSize);
    }
    return basis;
}

void TfrmHiScores::HighlightRow(int row) {
    if (row < 0 || row >= grid_->rowCount())
        return;
    for (int column = 0; column < ColumnCount; ++column) {
        QTableWidgetItem* item = grid_->item(row, column);
        if (!item)
            continue;
        item->setBackground(NewEntryColour);
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
    }
    grid_->scrollToItem(grid_->item(row, Rank));
}

void TfrmHiScores::ShowPopup(QPoint point) {
    popup_->popup(grid_->viewport()->mapToGlobal(point));
}

void TfrmHiScores::DontShowAgain() {
    if (!engine::ConfirmOk(host_, engine::MessageKind::Confirmation, DontShowAgainQuestion))
        return;
    session_.Game().status.Write(Status::ConfirmEnterHiScores, "N");
    if (const auto problem =
            session_.WriteSetting(records::SettingsSection::Preference, ConfirmEnterKey, "N"))
        engine::Warn(host_, problem->toStdString());
}

} // namespace cw::gui
