#include "session/series_play.h"

#include "engine/lifecycle.h"
#include "model/catalogue.h"
#include "model/fixed_fields.h"
#include "records/fixed_text.h"
#include "records/hi_scores.h"

namespace cw::session {

namespace {

using model::MainGameSlot::SeriesGame;
namespace Status = model::Status;

constexpr std::string_view ScoringMethod = "01";
constexpr int MaxPointsPerCard = 4;
constexpr int NoPuzzleTarget = -1;

records::RecordFolder FolderOf(const engine::CommandContext& context) {
    return records::RecordFolder(context.game.folders.data);
}

// Codes as the catalogue writes them: three digits at least.
std::string CodeText(int code) {
    std::string text = std::to_string(code);
    return std::string(text.size() < 3 ? 3 - text.size() : 0, '0') + text;
}

std::string MissingGamesMessage(const model::GameContext& game, const std::vector<int>& codes) {
    std::string list;
    for (const int code : codes)
        if (model::GameName(game, code).empty())
            list += (list.empty() ? "" : ", ") + CodeText(code);
    return list.empty() ? std::string() : std::string(SeriesPlayText::MissingGames) + list + ".";
}

} // namespace

std::vector<int> SeriesOrder(std::vector<int> games, bool randomOrder, platform::RandomSource& random) {
    if (!randomOrder)
        return games;
    std::vector<int> drawn;
    drawn.reserve(games.size());
    while (!games.empty()) {
        const auto at = static_cast<std::ptrdiff_t>(random.Below(static_cast<std::uint32_t>(games.size())));
        drawn.push_back(games[static_cast<size_t>(at)]);
        games.erase(games.begin() + at);
    }
    return drawn;
}

SeriesPlay::SeriesPlay(engine::CommandContext& context, records::SettingsFile& settings,
                       platform::RandomSource& random, WallClock now)
    : context_(context), settings_(settings), random_(random), now_(std::move(now)) {
    context_.hooks.seriesGameEnded = [this](engine::CommandContext&, bool won) { RecordSeriesGame(won); };
    context_.hooks.seriesQuitQuery = [this](engine::CommandContext&) {
        const std::string title = std::string(SeriesPlayText::InProgressTitle) + name_;
        switch (events_.askInProgress ? events_.askInProgress(title) : SeriesChoice::Cancel) {
        case SeriesChoice::NextGame:
            NextSeriesGame(true);
            return false;
        case SeriesChoice::QuitSeries:
            return QuitSeries(false, false);
        case SeriesChoice::Cancel:
            return false;
        }
        return false;
    };
}

std::optional<std::string> SeriesPlay::StartSeries(int number, bool randomOrder, std::string_view player) {
    const std::optional<records::SeriesDefinition> series = records::FindSeries(FolderOf(context_), number);
    if (!series)
        return std::string(SeriesPlayText::UnknownSeries);
    if (series->games.empty())
        return std::string(SeriesPlayText::EmptySeries);
    if (std::string missing = MissingGamesMessage(context_.game, series->games); !missing.empty())
        return missing;
    if (InProgress() && !QuitSeries(true, false))
        return std::nullopt;
    if (!engine::QuitQuery(context_))
        return std::nullopt;
    engine::EndGame(context_);

    progress_ = records::NewSeriesProgress(number, player, SeriesOrder(series->games, randomOrder, random_));
    name_ = series->name;
    context_.flags.seriesInProgress = true;
    Save();
    if (!StartGameAt(1)) {
        // Nothing of the series was played: it leaves no trace.
        progress_.reset();
        context_.flags.seriesInProgress = false;
        context_.game.mainGame.SetSlot(SeriesGame, 0);
        records::RemoveSeriesProgress(FolderOf(context_));
        Changed();
        return std::nullopt;
    }
    for (const auto& [key, value] :
         {std::pair{"Series_Num", std::to_string(number)}, std::pair{"Series_Name", series->name}})
        if (records::RecordProblem problem =
                settings_.Write(records::SettingsSection::Preference, key, value))
            engine::Warn(context_.host, problem->message);
    Changed();
    return std::nullopt;
}

void SeriesPlay::RecordSeriesGame(bool won) {
    if (!progress_)
        return;
    const int position = progress_->played;
    if (position >= 1 && position <= progress_->GameCount()) {
        records::SeriesGameResult result;
        result.seconds = engine::ElapsedSeconds(context_);
        result.won = won;
        const std::string method = model::TrimTrailingBlanks(context_.game.status.Read(Status::ScoringMode));
        result.scoringMethod = method.empty() ? std::string(ScoringMethod) : method;
        result.score = context_.game.counters.score;
        result.reachedMax = result.score == MaxScore(context_.game.rules);
        progress_->scoreLines[static_cast<size_t>(position - 1)] = records::SeriesScoreLine(result);
    }
    progress_->played = position + 1;
    Save();
    Changed();
    if (quitting_)
        return;
    // The last game ends the series whatever its result: a series left waiting for a command would
    // be lost at the next start of the program.
    // Whatever the player did meanwhile (a game chosen by hand, the series quit) wins over the step.
    const int due = progress_->played;
    auto stillDue = [this, due] {
        return progress_ && progress_->played == due && !context_.flags.inProgress;
    };
    if (progress_->played > progress_->GameCount())
        AfterGame([this, stillDue] {
            if (stillDue())
                QuitSeries(false, true);
        });
    else if (won)
        AfterGame([this, stillDue] {
            if (stillDue())
                NextSeriesGame(true);
        });
}

void SeriesPlay::NextSeriesGame(bool confirmed) {
    if (!progress_)
        return;
    if (context_.flags.inProgress) {
        if (!confirmed) {
            // The plain question: the series dialog is what brought the player here.
            context_.flags.seriesInProgress = false;
            const bool allowed = engine::QuitQuery(context_);
            context_.flags.seriesInProgress = true;
            if (!allowed)
                return;
        }
        // Recorded in the series as lost, with the score it had. A game that was won meanwhile moves
        // the series on by itself, and the last game ends it.
        if (engine::EndGame(context_) || !progress_)
            return;
    }
    const std::optional<int> code = progress_->CodeAt(progress_->played);
    if (!code || model::GameName(context_.game, *code).empty()) {
        QuitSeries(false, true);
        return;
    }
    StartGameAt(progress_->played);
    Changed();
}

bool SeriesPlay::QuitSeries(bool ask, bool reopenManager) {
    if (!progress_)
        return true;
    if (ask &&
        !engine::ConfirmOk(context_.host, engine::MessageKind::Confirmation, SeriesPlayText::QuitQuestion))
        return false;
    quitting_ = true;
    engine::EndGame(context_);
    quitting_ = false;
    const records::SeriesTotals totals = records::TotalsOf(*progress_);
    EnterHiScore(totals);
    if (records::RecordProblem problem = records::RemoveSeriesProgress(FolderOf(context_)))
        engine::Warn(context_.host, problem->message);
    progress_.reset();
    name_.clear();
    context_.flags.seriesInProgress = false;
    context_.game.mainGame.SetSlot(SeriesGame, 0);
    Changed();
    if (events_.ended)
        events_.ended(reopenManager);
    return true;
}

void SeriesPlay::AfterStart(bool heldGameResumed) {
    const records::RecordFolder folder = FolderOf(context_);
    auto read = records::ReadSeriesProgress(folder);
    if (!read) {
        engine::Warn(context_.host, read.Failure().message);
        return;
    }
    if (!*read)
        return;
    const bool usable = heldGameResumed && (*read)->GameCount() > 0 && (*read)->played >= 1 &&
                        (*read)->played <= (*read)->GameCount();
    if (!usable) {
        if (records::RecordProblem problem = records::RemoveSeriesProgress(folder))
            engine::Warn(context_.host, problem->message);
        return;
    }
    progress_ = std::move(**read);
    const std::optional<records::SeriesDefinition> series = records::FindSeries(folder, progress_->number);
    name_ = series ? series->name : "Series " + std::to_string(progress_->number);
    context_.flags.seriesInProgress = true;
    context_.game.mainGame.SetSlot(SeriesGame, progress_->played);
    Changed();
}

std::string SeriesPlay::Name() const {
    return name_;
}

bool SeriesPlay::CanMoveOn() const {
    if (!progress_)
        return false;
    return context_.flags.inProgress ? progress_->played < progress_->GameCount()
                                     : progress_->played <= progress_->GameCount();
}

long long SeriesPlay::TotalScore() const {
    if (!progress_)
        return 0;
    const long long current = context_.flags.inProgress ? context_.game.counters.score : 0;
    return records::TotalsOf(*progress_).score + current;
}

long long SeriesPlay::MaxScore(const model::RuleTable& rules) {
    const int target = rules.Get(model::Row::PuzzleTarget);
    return target != NoPuzzleTarget ? target : MaxPointsPerCard * rules.Get(model::Row::DeckSize);
}

bool SeriesPlay::StartGameAt(int position) {
    const std::optional<int> code = progress_->CodeAt(position);
    if (!code)
        return false;
    const std::string name = model::GameName(context_.game, *code);
    if (name.empty())
        return false;
    context_.game.mainGame.SetSlot(SeriesGame, position);
    return engine::ChooseGame(context_, *code, name, progress_->player, engine::NumberMode::New, false);
}

void SeriesPlay::Save() {
    if (records::RecordProblem problem = records::WriteSeriesProgress(FolderOf(context_), *progress_))
        engine::Warn(context_.host, problem->message);
}

void SeriesPlay::Changed() {
    if (progress_)
        context_.game.mainGame.SetSlot(SeriesGame, progress_->played);
    engine::Redraw(context_.host, engine::RedrawKind::Commands);
    if (events_.changed)
        events_.changed();
}

void SeriesPlay::AfterGame(std::function<void()> step) {
    if (events_.later)
        events_.later(std::move(step));
    else
        step();
}

void SeriesPlay::EnterHiScore(const records::SeriesTotals& totals) {
    if (records::StatisticsDisabled(settings_))
        return;
    const records::RecordFolder folder = FolderOf(context_);
    records::HiScoreListId list{records::HiScoreKind::Series, progress_->number, std::string(ScoringMethod)};
    records::DefaultListBasis basis;
    basis.seriesGames = progress_->GameCount();
    basis.now = records::ToLocalDateTime(now_());
    records::NewHiScore result;
    result.player = progress_->player;
    result.score = totals.score;
    result.seconds = totals.seconds;
    result.ended = basis.now;
    result.gameNumber = totals.allMax ? "Y" : "N";
    result.won = totals.allWon;
    records::Notices notices;
    const int rank = records::RecordHiScore(folder, list, basis, result, notices);
    for (const std::string& notice : notices)
        engine::Warn(context_.host, notice);
    if (rank >= 0 && !context_.game.status.IsExactlyNo(Status::ConfirmEnterHiScores) &&
        events_.hiScoreEntered)
        events_.hiScoreEntered(progress_->number, rank);
}

} // namespace cw::session
