#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/command_context.h"
#include "engine/lifecycle_setup.h"
#include "model/game_context.h"
#include "platform/random_source.h"
#include "records/environment.h"
#include "records/settings.h"
#include "session/records_recorder.h"
#include "session/score_hook.h"
#include "session/series_play.h"

namespace cw::session {

inline constexpr std::string_view SettingsFileName = "Cfg.dat";

// Seams for tests; the program leaves them empty.
struct SessionOptions {
    const engine::IClock* clock = nullptr; // the steady clock when none
    std::optional<std::uint32_t> seed;     // the clock seed when none
    RecordsRecorder::WallClock wallClock;  // the system time when empty
    ScoreInputsSource scoreInputs;         // the score's inputs beyond the table
};

// One run of the program: the game context, the settings, the clock and random source, and the
// play engine's context over them with the records and the score computation joined to it.
class ProgramSession {
public:
    struct Opened;
    // Finds the data folder, reads the settings into the status record, loads the catalogue of the
    // program folder and joins the records to the end of every game.
    static Opened Open(engine::IHost& host, const records::Environment& environment,
                       const std::filesystem::path& programFolder, SessionOptions options = {});

    model::GameContext& Game() { return *game_; }
    engine::CommandContext& Command() { return *command_; }
    records::SettingsFile& Settings() { return *settings_; }
    platform::RandomSource& Random() { return random_; }
    RecordsRecorder& Recorder() { return *recorder_; }
    SeriesPlay& Series() { return *series_; }
    const std::filesystem::path& DataFolder() const { return game_->folders.data; }

    // The commands of saved and held games over this session's folders and settings.
    bool SaveGame(const std::filesystem::path& file);
    bool OpenSavedGame(const std::filesystem::path& file);
    bool HoldGame();
    bool ResumeHeldGame();

private:
    ProgramSession() = default;

    std::unique_ptr<model::GameContext> game_;
    engine::SteadyClock steadyClock_;
    platform::LinearCongruentialSource random_;
    std::optional<records::SettingsFile> settings_;
    std::unique_ptr<engine::CatalogueGameSetup> setup_;
    std::unique_ptr<RecordsRecorder> recorder_;
    std::unique_ptr<engine::CommandContext> command_;
    std::unique_ptr<SeriesPlay> series_;
};

struct ProgramSession::Opened {
    std::unique_ptr<ProgramSession> session;
    std::optional<std::string> fatal; // the program cannot go on
    std::vector<std::string> notices; // shown, then the start goes on
};

} // namespace cw::session
