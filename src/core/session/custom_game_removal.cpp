#include "session/custom_game_removal.h"

#include "catalog/favourites_store.h"
#include "catalog/recent_lists.h"
#include "catalog/rules_wizard.h"
#include "engine/auto_play.h"
#include "records/record_folder.h"
#include "records/statistics_store.h"

namespace cw::session {

model::Result<records::Notices> DeleteCustomGameData(model::GameContext& game,
                                                     records::SettingsFile& settings, int code,
                                                     std::string_view name) {
    const model::Result<bool> removed = catalog::RemoveCustomGameBlock(game.folders.data, code);
    if (!removed)
        return removed.Failure();
    records::Notices notices;
    auto note = [&notices](const records::RecordProblem& problem) {
        if (problem)
            notices.push_back(problem->message);
    };
    note(catalog::RemoveFavourite(settings, name));
    settings.RemoveKey(engine::AutoplayChoice::Section, engine::AutoplayChoice::CustomKey(code));
    catalog::ForgetPlayedGame(settings, code);
    note(settings.Save());
    records::DeleteGameStatistics(records::RecordFolder(game.folders.data), code, notices);
    game.status.ResetRunCounters();
    return notices;
}

} // namespace cw::session
