#pragma once

#include <QDialog>

#include "engine/scored_lines.h"

namespace cw::gui {

// The cribbage square's score sheet: every row's and column's points by category, their totals and
// the score against the score to win.
class TfrmCribbageSquare final : public QDialog {
    Q_OBJECT
public:
    TfrmCribbageSquare(const engine::CribbageSquare& square, int targetScore, QWidget* parent);
};

} // namespace cw::gui
