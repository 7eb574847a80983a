#include "dialogs/cribbage_square_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <array>

namespace cw::gui {

namespace {

struct Category {
    const char* heading;
    const char* points; // what one of it scores
    const char* name;   // the label names' part
    int engine::CribbageScore::*score;
};

const std::array<Category, 5> Categories = {{
    {"Fifteen:", "2", "Fifteen", &engine::CribbageScore::fifteens},
    {"Pair:", "2", "Pair", &engine::CribbageScore::pairs},
    {"Run:", "1", "Run", &engine::CribbageScore::runs},
    {"Flush:", "4 (5)", "Flush", &engine::CribbageScore::flush},
    {"His Nobs:", "1", "HisNobs", &engine::CribbageScore::nobs},
}};

// "R1" to "R4" for the rows, "C1" to "C4" for the columns.
QString LineName(int line) {
    const int side = engine::CribbageSquareSide;
    return QString("%1%2").arg(line < side ? 'R' : 'C').arg(line % side + 1);
}

QLabel* Value(QWidget* parent, const QString& name, int value) {
    auto* label = new QLabel(QString::number(value), parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

TfrmCribbageSquare::TfrmCribbageSquare(const engine::CribbageSquare& square, int targetScore, QWidget* parent)
    : QDialog(parent) {
    setObjectName("frmCribbage_Square");
    setWindowTitle("Cribbage Square");
    auto* grid = new QGridLayout;
    constexpr int FirstLineColumn = 2;
    const int lines = static_cast<int>(square.lines.size());
    const int totalColumn = FirstLineColumn + lines;
    grid->addWidget(new QLabel("Rows", this), 0, FirstLineColumn, 1, engine::CribbageSquareSide,
                    Qt::AlignCenter);
    grid->addWidget(new QLabel("Columns", this), 0, FirstLineColumn + engine::CribbageSquareSide, 1,
                    engine::CribbageSquareSide, Qt::AlignCenter);
    for (int line = 0; line < lines; ++line)
        grid->addWidget(new QLabel(LineName(line), this), 1, FirstLineColumn + line, Qt::AlignRight);

    const engine::CribbageScore totals = square.Totals();
    int row = 2;
    for (const Category& category : Categories) {
        grid->addWidget(new QLabel(category.heading, this), row, 0);
        grid->addWidget(new QLabel(category.points, this), row, 1);
        for (int line = 0; line < lines; ++line) {
            const QString name = QString("lbl_%1_%2").arg(LineName(line), category.name);
            grid->addWidget(Value(this, name, square.lines[static_cast<size_t>(line)].*category.score), row,
                            FirstLineColumn + line);
        }
        grid->addWidget(Value(this, QString("lbl_T_%1").arg(category.name), totals.*category.score), row,
                        totalColumn);
        ++row;
    }
    for (int line = 0; line < lines; ++line)
        grid->addWidget(
            Value(this, "lbl_T_" + LineName(line), square.lines[static_cast<size_t>(line)].Total()), row,
            FirstLineColumn + line);
    grid->addWidget(Value(this, "lbl_Tot", square.Total()), row, totalColumn);
    ++row;
    grid->addWidget(new QLabel("Score to win:", this), row, 0, 1, 2);
    grid->addWidget(new QLabel(QString::number(targetScore), this), row, FirstLineColumn);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

} // namespace cw::gui
