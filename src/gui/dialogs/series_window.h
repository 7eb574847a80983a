#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace cw::model {
struct GameContext;
}
namespace cw::session {
class SeriesPlay;
}

namespace cw::gui {

// The series display ("Series"): a small tool window that stays on top with the series' total, the
// previous, current and next games, the counter and the commands of the series.
class TfrmSeries final : public QWidget {
    Q_OBJECT
public:
    explicit TfrmSeries(QWidget* parent);

    void Refresh(const session::SeriesPlay& series, const model::GameContext& game);

    QLabel& Total() const { return *total_; }
    QLabel& Counter() const { return *counter_; }
    QLabel& Previous() const { return *previous_; }
    QLabel& Current() const { return *current_; }
    QLabel& Next() const { return *next_; }
    QPushButton& NextButton() const { return *nextGame_; }

Q_SIGNALS:
    void situationRequested();
    void nextGameRequested();
    void quitRequested();
    void closedByPlayer();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* title_ = nullptr;
    QLabel* total_ = nullptr;
    QLabel* previous_ = nullptr;
    QLabel* current_ = nullptr;
    QLabel* next_ = nullptr;
    QLabel* counter_ = nullptr;
    QPushButton* nextGame_ = nullptr;
};

} // namespace cw::gui
