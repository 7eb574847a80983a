#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <thread>

#include "engine/command_context.h"
#include "solver/solve.h"

namespace cw::gui {

// Searches every new position of the game in play for a win on a thread of its own, so that the
// table never waits: a later position cancels the search of the one before. Results come back on
// the window's thread.
class SolverWatch final : public QObject {
    Q_OBJECT
public:
    // Status-bar texts of the verdict.
    static inline const QString WinnableText = "Winnable";
    static inline const QString NotWinnableText = "Not winnable";
    static inline const QString UnknownText = "Can't tell";
    static inline const QString SearchingText = "Searching...";

    explicit SolverWatch(engine::CommandContext& context, QObject* parent = nullptr);
    ~SolverWatch() override;

    // Something may have moved: the position is looked at once the current event is handled.
    void PositionMayHaveChanged();
    // Looks at the position now; a new one starts its search.
    void Refresh();
    void SetLimits(const solver::SolverLimits& limits) { limits_ = limits; }

    bool Searching() const { return running_ != nullptr; }
    // Searches not yet ended, cancelled ones included.
    int SearchesInFlight() const { return static_cast<int>(jobs_.size()); }
    // The search's result for the position in play, once it ended.
    const solver::SolveResult* Result() const;
    QString Text() const { return text_; }
    // Lets the window's events run until the verdict of the position in play is known, for at most
    // so many milliseconds; the result then, if any.
    const solver::SolveResult* WaitForResult(int milliseconds);

Q_SIGNALS:
    void TextChanged(const QString& text);
    // The search of the position in play ended.
    void Decided();

private:
    struct Job;

    std::size_t KeyOfPosition() const;
    void Start();
    void CancelRunning();
    void Finished(std::uint64_t id, const solver::SolveResult& result);
    void ReapFinished();
    void SetText(const QString& text);

    engine::CommandContext& context_;
    solver::SolverLimits limits_;
    QTimer settle_;
    std::list<std::unique_ptr<Job>> jobs_; // the running search and cancelled ones still ending
    Job* running_ = nullptr;
    std::uint64_t lastJobId_ = 0;
    std::optional<std::size_t> key_; // the position last looked at; none without a game
    std::optional<solver::SolveResult> result_;
    QString text_;
};

QString VerdictStatusText(solver::Verdict verdict);

} // namespace cw::gui
