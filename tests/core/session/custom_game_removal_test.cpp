#include <gtest/gtest.h>

#include "catalog/favourites_store.h"
#include "catalog/recent_lists.h"
#include "catalog/rules_wizard.h"
#include "core/session/session_fixture.h"
#include "engine/auto_play.h"
#include "records/game_log.h"
#include "session/custom_game_removal.h"

namespace cw::session::test {
namespace {

constexpr int FirstCustom = 8000;

class CustomGameRemoval : public SessionFixture {
protected:
    int MakeGame(const std::string& name) {
        catalog::WizardChoices choices;
        choices.cardsPerClick = 3;
        const model::Result<catalog::NewCustomGame> made =
            catalog::AddCustomGame(Game(), name, Klondike, choices);
        EXPECT_TRUE(made) << made.Failure().message;
        return made ? made->code : -1;
    }
    // Plays a few moves of the game and gives it up, so that it is recorded.
    void PlayAndGiveUp(int code) {
        Choose(code);
        Play(3);
        ASSERT_FALSE(engine::EndGame(Command()));
    }
    size_t LogLines(const std::string& name) {
        auto log = records::ReadLog(records::RecordFolder(session->DataFolder()), {name, std::nullopt},
                                    records::LogBrowse::All);
        EXPECT_TRUE(log) << log.Failure().message;
        return log ? log->size() : 0;
    }
    std::optional<std::string> Setting(std::string_view section, std::string_view key) {
        return session->Settings().Read(section, key);
    }
    void SetFavourites(const std::vector<catalog::FavouriteEntry>& entries) {
        std::vector<records::KeyLine> lines;
        for (size_t i = 0; i < entries.size(); ++i) {
            char key[32];
            std::snprintf(key, sizeof key, "Game%04zu", i);
            lines.push_back({key, catalog::FavouriteValue(entries[i])});
        }
        session->Settings().ReplaceSection(catalog::FavouritesSection::Current, lines);
    }
};

TEST_F(CustomGameRemoval, EverythingKeptAboutTheGameGoesAndItsCodeComesBackClean) {
    const int code = MakeGame("Klondike of Ann");
    ASSERT_EQ(code, FirstCustom);
    const int other = MakeGame("Klondike of Bob");
    PlayAndGiveUp(code);
    PlayAndGiveUp(other);
    ASSERT_EQ(Recorded(code), 1);
    ASSERT_EQ(LogLines("Klondike of Ann"), 1u);
    SetFavourites({{1, Klondike, "Klondike"}, {1, code, "Klondike of Ann"}, {1, FreeCell, "FreeCell"}});
    session->Settings().Set(engine::AutoplayChoice::Section, engine::AutoplayChoice::CustomKey(code), "N");
    catalog::RememberPlayedGame(session->Settings(), code);
    ASSERT_TRUE(Setting("Autoplay", "Cust_8000"));

    const model::Result<records::Notices> deleted =
        DeleteCustomGameData(Game(), session->Settings(), code, "Klondike of Ann");
    ASSERT_TRUE(deleted) << deleted.Failure().message;
    EXPECT_TRUE(deleted->empty()) << deleted->front();

    EXPECT_EQ(model::GameName(Game(), code), "");
    EXPECT_EQ(model::GameName(Game(), other), "Klondike of Bob");
    EXPECT_EQ(Recorded(code), 0);
    EXPECT_EQ(Recorded(other), 1);
    EXPECT_EQ(LogLines("Klondike of Ann"), 0u);
    EXPECT_EQ(Setting("Favorite Games", "Game0000"), catalog::FavouriteValue({1, Klondike, "Klondike"}));
    EXPECT_EQ(Setting("Favorite Games", "Game0001"), catalog::FavouriteValue({1, FreeCell, "FreeCell"}));
    EXPECT_FALSE(Setting("Favorite Games", "Game0002"));
    EXPECT_FALSE(Setting("Autoplay", "Cust_8000"));
    const std::vector<int> recent = catalog::LastPlayedGames(session->Settings());
    EXPECT_EQ(std::count(recent.begin(), recent.end(), code), 0);
    EXPECT_EQ(std::count(recent.begin(), recent.end(), other), 1);

    // Saved, not only changed in memory.
    auto reread = records::SettingsFile::Load(session->Settings().Path());
    EXPECT_FALSE(reread.settings.Read("Autoplay", "Cust_8000"));
    EXPECT_FALSE(reread.settings.Read("Favorite Games", "Game0002"));

    // The next game made takes the code again and starts with no record.
    EXPECT_EQ(MakeGame("Klondike of Cy"), code);
    EXPECT_EQ(Recorded(code), 0);
}

} // namespace
} // namespace cw::session::test
