#pragma once

#include <QDialog>
#include <functional>

class QTableWidget;

namespace cw::model {
struct GameContext;
}
namespace cw::session {
class SeriesPlay;
}

namespace cw::gui {

// "Series situation": where the series stands, game by game, with the way to its hi-scores.
class TfrmSeriesSituation final : public QDialog {
    Q_OBJECT
public:
    TfrmSeriesSituation(const session::SeriesPlay& series, const model::GameContext& game,
                        std::function<void()> showHiScores, QWidget* parent);

    QTableWidget& Grid() const { return *grid_; }

private:
    QTableWidget* grid_ = nullptr;
};

} // namespace cw::gui
