#include "ui/solver_watch.h"

#include <QEventLoop>

#include "engine/detached_game.h"
#include "engine/position_state.h"
#include "model/status_record.h"

namespace cw::gui {

namespace {

// Enough for most deals that can be decided at all, and a bound on the memory a search holds.
constexpr solver::SolverLimits WindowLimits{100'000, 10.0, nullptr};

} // namespace

struct SolverWatch::Job {
    std::uint64_t id = 0;
    std::atomic<bool> cancel = false;
    std::atomic<bool> ended = false;
    std::jthread thread;
};

QString VerdictStatusText(solver::Verdict verdict) {
    switch (verdict) {
    case solver::Verdict::Winnable:
        return SolverWatch::WinnableText;
    case solver::Verdict::NotWinnable:
        return SolverWatch::NotWinnableText;
    case solver::Verdict::Unknown:
        break;
    }
    return SolverWatch::UnknownText;
}

SolverWatch::SolverWatch(engine::CommandContext& context, QObject* parent)
    : QObject(parent), context_(context), limits_(WindowLimits) {
    settle_.setSingleShot(true);
    settle_.setInterval(0);
    connect(&settle_, &QTimer::timeout, this, &SolverWatch::Refresh);
}

SolverWatch::~SolverWatch() {
    for (const auto& job : jobs_)
        job->cancel = true;
    jobs_.clear(); // each thread joins as it goes; a cancelled search ends within a few positions
}

void SolverWatch::PositionMayHaveChanged() {
    if (!settle_.isActive())
        settle_.start();
}

std::size_t SolverWatch::KeyOfPosition() const {
    // The same cards under the rules of another game kind are another position.
    const auto code =
        static_cast<std::size_t>(context_.game.status.ReadNumber(model::Status::GameCode).value_or(0));
    return engine::PositionKey(context_.game) ^ (code * 0x9e3779b97f4a7c15ull);
}

void SolverWatch::Refresh() {
    settle_.stop();
    if (!context_.flags.inProgress) {
        CancelRunning();
        key_.reset();
        result_.reset();
        SetText({});
        return;
    }
    const std::size_t key = KeyOfPosition();
    if (key_ == key)
        return;
    key_ = key;
    CancelRunning();
    result_.reset();
    Start();
}

void SolverWatch::Start() {
    auto job = std::make_unique<Job>();
    Job* started = job.get();
    started->id = ++lastJobId_;
    const std::uint64_t id = started->id;
    auto game = std::make_shared<engine::DetachedGame>(context_);
    solver::SolverLimits limits = limits_;
    limits.cancel = &started->cancel;
    started->thread = std::jthread([this, started, id, game, limits] {
        const solver::SolveResult result = solver::Solve(game->Commands(), limits);
        started->ended = true;
        QMetaObject::invokeMethod(
            this, [this, id, result] { Finished(id, result); }, Qt::QueuedConnection);
    });
    running_ = started;
    jobs_.push_back(std::move(job));
    SetText(SearchingText);
}

void SolverWatch::CancelRunning() {
    if (running_)
        running_->cancel = true;
    running_ = nullptr;
}

void SolverWatch::Finished(std::uint64_t id, const solver::SolveResult& result) {
    // A cancelled search may already be gone: it is known by its number, never by its address.
    const bool current = running_ && running_->id == id;
    if (current) {
        running_ = nullptr;
        result_ = result;
        SetText(VerdictStatusText(result.verdict));
    }
    ReapFinished();
    if (current)
        Q_EMIT Decided();
}

void SolverWatch::ReapFinished() {
    jobs_.remove_if([this](const std::unique_ptr<Job>& job) { return job->ended && job.get() != running_; });
}

const solver::SolveResult* SolverWatch::Result() const {
    return result_ ? &*result_ : nullptr;
}

const solver::SolveResult* SolverWatch::WaitForResult(int milliseconds) {
    Refresh();
    if (Searching()) {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        connect(this, &SolverWatch::Decided, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return Result();
}

void SolverWatch::SetText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    Q_EMIT TextChanged(text_);
}

} // namespace cw::gui
