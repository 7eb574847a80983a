#include "session/program_session.h"

#include "engine/bookmark.h"
#include "model/catalogue.h"
#include "records/data_folder.h"
#include "records/record_files.h"
#include "records/record_journal.h"
#include "session/held_game.h"
#include "session/multi_player_mode.h"
#include "session/recent_games_hook.h"
#include "session/saved_game.h"

namespace cw::session {

ProgramSession::Opened ProgramSession::Open(engine::IHost& host, const records::Environment& environment,
                                            const std::filesystem::path& programFolder,
                                            SessionOptions options) {
    Opened opened;
    std::unique_ptr<ProgramSession> session(new ProgramSession());
    session->game_ = std::make_unique<model::GameContext>();
    model::GameContext& game = *session->game_;
    game.folders.program = programFolder;
    session->random_.Seed(options.seed.value_or(platform::ClockSeed()));

    auto folder = records::ResolveDataFolder(environment);
    if (!folder) {
        opened.fatal = folder.Failure().message;
        return opened;
    }
    game.folders.data = folder->folder;
    opened.notices = folder->notices;

    auto loaded = records::SettingsFile::Load(game.folders.data / SettingsFileName);
    if (loaded.problem)
        opened.notices.push_back(loaded.problem->message);
    session->settings_.emplace(std::move(loaded.settings));
    records::SettingsFile& settings = *session->settings_;
    records::ReadSettingsIntoStatus(settings, game.status);
    const records::RecordFolder records(game.folders.data);
    records::RecoverRecords(records, opened.notices);
    records::UpgradeHiScoreFile(records, settings, opened.notices);

    if (auto error = model::LoadCatalogue(game)) {
        opened.fatal = error->message;
        return opened;
    }
    session->setup_ = std::make_unique<engine::CatalogueGameSetup>(
        session->random_, [&settings](std::string_view section, std::string_view key,
                                      std::string_view value) { settings.Write(section, key, value); });
    const engine::IClock& clock = options.clock != nullptr ? *options.clock : session->steadyClock_;
    session->command_ = std::make_unique<engine::CommandContext>(game, host, clock);
    engine::CommandContext& command = *session->command_;
    command.setup = session->setup_.get();
    session->recorder_ = options.wallClock
                             ? std::make_unique<RecordsRecorder>(records, &settings, host, options.wallClock)
                             : std::make_unique<RecordsRecorder>(records, &settings, host);
    command.recorder = session->recorder_.get();
    session->series_ = options.wallClock ? std::make_unique<SeriesPlay>(command, settings, session->random_,
                                                                        options.wallClock)
                                         : std::make_unique<SeriesPlay>(command, settings, session->random_);
    InstallScoreHook(command, std::move(options.scoreInputs));
    InstallRecentGamesHook(command, settings);
    InstallMultiPlayerHooks(command, settings);
    command.bookmarkFolder = engine::DefaultBookmarkFolder(
        [&environment](const std::string& name) { return environment.Variable(name); });
    opened.session = std::move(session);
    return opened;
}

bool ProgramSession::SaveGame(const std::filesystem::path& file) {
    return session::SaveGame(*command_, file, &*settings_);
}

bool ProgramSession::OpenSavedGame(const std::filesystem::path& file) {
    return session::OpenSavedGame(*command_, file, &*settings_);
}

bool ProgramSession::HoldGame() {
    return session::HoldGame(*command_, DataFolder());
}

bool ProgramSession::ResumeHeldGame() {
    return session::ResumeHeldGame(*command_, DataFolder(), &*settings_);
}

} // namespace cw::session
