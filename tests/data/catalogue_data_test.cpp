#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "data/installed_files.h"
#include "model/card.h"
#include "model/catalogue.h"
#include "model/foundation_deal_card.h"
#include "model/game_context.h"
#include "model/games_dat.h"
#include "model/pile_descriptions.h"
#include "model/rule_rows.h"
#include "model/rule_table_loading.h"
#include "model/rules_help.h"

namespace cw {
namespace {

namespace Row = model::Row;

class InstalledCatalogue : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(data_testing::ProgramFolder().empty()) << "CARDWISE_PROGRAM_DIR is not set";
        context.folders.program = data_testing::ProgramFolder();
        context.folders.data = data_testing::ProgramFolder() / "no-player-data";
        const std::optional<model::Error> error = model::LoadCatalogue(context);
        ASSERT_FALSE(error) << error->message;
    }

    std::vector<int> Codes() const {
        std::vector<int> codes;
        for (const std::string& line : context.mainGame.catalogue)
            codes.push_back(model::ParseCatalogueLine(line)->code);
        return codes;
    }

    model::RuleTable Rules(int code) const {
        model::Result<model::RuleTable> rules = model::RuleTableOf(context, code);
        EXPECT_TRUE(rules) << code;
        return rules ? *rules : model::RuleTable{};
    }

    model::GameContext context;
};

TEST_F(InstalledCatalogue, AuthoredGamesHaveTheirCodesNamesAndFamilies) {
    struct Game {
        int code;
        const char* name;
        int family;
        int decks;
    };
    const Game games[] = {
        {0, "Klondike", 5, 1},         {1, "FreeCell", 4, 1},
        {11, "Canfield", 2, 1},        {14, "Forty Thieves", 3, 2},
        {18, "Spider", 8, 2},          {28, "Baker's Game", 4, 1},
        {30, "Seahaven Towers", 4, 1}, {94, "Double Klondike", 5, 2},
        {238, "Baker's Dozen", 12, 1}, {285, "Beleaguered Castle", 17, 1},
        {308, "Yukon", 19, 1},
    };
    for (const Game& game : games) {
        SCOPED_TRACE(game.name);
        EXPECT_EQ(model::GameName(context, game.code), game.name);
        EXPECT_EQ(model::GameCodeByName(context, game.name), game.code);
        EXPECT_EQ(model::GameFamily(context, game.code), game.family);
        EXPECT_EQ(Rules(game.code).Get(Row::DeckSize), game.decks * model::Card::CardsPerDeck);
    }
    // The catalogue lists the games in code order, so a game's index follows its code.
    const std::vector<int> codes = Codes();
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
    EXPECT_EQ(std::adjacent_find(codes.begin(), codes.end()), codes.end());
    EXPECT_NE(std::find(context.gamesDat->featured.begin(), context.gamesDat->featured.end(), 18),
              context.gamesDat->featured.end());
}

// The rules of a few games in the terms their published descriptions use.
TEST_F(InstalledCatalogue, PublishedRulesOfTheAuthoredGames) {
    const model::RuleTable klondike = Rules(0);
    EXPECT_EQ(klondike.Get(Row::TableauCount), 7);
    EXPECT_EQ(klondike.Get(Row::TableauDealCount + 6), 7);
    EXPECT_EQ(klondike.Get(Row::TableauBuildCode), model::BuildCode::AlternateColours);
    EXPECT_EQ(klondike.Get(Row::TableauEmptyRule), model::Rank::King);
    EXPECT_EQ(klondike.Get(Row::StockClickMode), 1);

    const model::RuleTable freeCell = Rules(1);
    EXPECT_EQ(freeCell.Get(Row::ReserveCount), 4);
    EXPECT_EQ(freeCell.Get(Row::StockDealCount), 0);
    EXPECT_EQ(Rules(28).Get(Row::TableauBuildCode + 3), model::BuildCode::InSuit);

    const model::RuleTable canfield = Rules(11);
    EXPECT_EQ(canfield.Get(Row::ReserveDealCount), 13);
    EXPECT_EQ(canfield.Get(Row::TurnCount), 3);
    EXPECT_EQ(canfield.Get(Row::DealCount), -1);

    const model::RuleTable spider = Rules(18);
    EXPECT_EQ(spider.Get(Row::TableauBuildCode + 9), model::BuildCode::AnySuit);
    EXPECT_EQ(spider.Get(Row::StockDealsToTableau), 2);
    EXPECT_EQ(spider.Get(Row::GroupSequenceRule), 10);

    EXPECT_EQ(Rules(14).Get(Row::GroupSizeLimit), 1);
    EXPECT_EQ(Rules(238).Get(Row::TableauEmptyRule + 12), 0);
    EXPECT_EQ(Rules(308).Get(Row::GroupSequenceRule), 0);
}

// Cards the plain deal puts out: counts up to 1000, one card for the card-choosing values.
int DealtCards(const model::RuleTable& rules) {
    const model::TableShape shape = rules.Shape();
    int dealt = rules.Get(Row::StockDealCount) + rules.Get(Row::WasteDealCount) +
                rules.Get(Row::SecondWasteDealCount);
    for (int pile = 0; pile < shape.tableau; ++pile) {
        const int count = rules.Get(Row::TableauDealCount, pile);
        dealt += count > 1000 ? 1 : count;
    }
    for (int pile = 0; pile < shape.reserves; ++pile)
        dealt += rules.Get(Row::ReserveDealCount, pile);
    for (int pile = 0; pile < shape.foundations; ++pile) {
        // Aces played up later in the deal are replaced from the stock: they add no card.
        const int value = rules.Get(Row::FoundationDealCard, pile);
        const bool playsUpLater = value == model::FoundationDealValue::AcesWithRefill ||
                                  value == model::FoundationDealValue::ReserveAcesWithRefill;
        dealt += value != 0 && !playsUpLater ? 1 : 0;
    }
    if (rules.Get(Row::FoundationStartMode) == 1)
        ++dealt;
    if (rules.Get(Row::FoundationOneDealt) == 1)
        ++dealt;
    return dealt;
}

TEST_F(InstalledCatalogue, EveryPlainDealUsesTheWholeDeck) {
    for (int code : Codes()) {
        const model::RuleTable rules = Rules(code);
        if (rules.Get(Row::DealKind) != 0)
            continue;
        EXPECT_EQ(DealtCards(rules), rules.Get(Row::DeckSize)) << model::GameName(context, code);
    }
}

TEST_F(InstalledCatalogue, EveryGameHasItsRulesTextAndFacts) {
    for (int code : Codes()) {
        SCOPED_TRACE(model::GameName(context, code));
        const std::optional<std::string> text = model::ReadRulesHelp(context.folders.program, code);
        ASSERT_TRUE(text);
        EXPECT_GT(text->size(), 100u);
        const int rows[] = {Row::GameTime, Row::RulesDifficulty, Row::SkillLevel, Row::WinChance,
                            Row::TestGamesWon, Row::TestGamesPlayed};
        const std::optional<std::vector<int>> facts = model::ReadOtherGameParameters(context, code, rows);
        ASSERT_TRUE(facts);
        EXPECT_LE((*facts)[0], 2);
        EXPECT_LE((*facts)[3], 4);
        EXPECT_GE((*facts)[4], 0);
        EXPECT_LE((*facts)[4], (*facts)[5]) << "a reference test cannot win more games than it played";
    }
}

TEST_F(InstalledCatalogue, PileDescriptionsReadBack) {
    model::LoadPileDescriptions(context, 1);
    EXPECT_EQ(model::PileDescription(context.mainGame, model::PileDescriptionKey(1, 'R', 0)),
              "A free cell holds one card; any single card may be moved here");
    EXPECT_EQ(model::PileDescription(context.mainGame, model::PileTitleKey(1, 'R', 4)), "Free cell,04");
    model::LoadPileDescriptions(context, 11);
    EXPECT_EQ(model::PileDescription(context.mainGame, model::PileTitleKey(11, 'R', 1)), "Reserve,13");
    EXPECT_FALSE(model::PileDescription(context.mainGame, model::PileTitleKey(1, 'R', 4)));
}

// The installed values equal the source as the compiler resolves it, row by row.
TEST_F(InstalledCatalogue, InstalledValuesEqualTheSource) {
    const data_testing::CommandResult dump =
        data_testing::Run(data_testing::Quoted(data_testing::CatalogueCompiler()) + " --dump " +
                          data_testing::Quoted(data_testing::CatalogueSources()) + "/*.txt");
    ASSERT_EQ(dump.exitCode, 0) << dump.output;
    std::istringstream lines(dump.output);
    std::map<int, model::RuleTable> tables;
    int code = 0, row = 0, value = 0, compared = 0;
    while (lines >> code >> row >> value) {
        if (!tables.contains(code))
            tables.emplace(code, Rules(code));
        EXPECT_EQ(tables.at(code).Get(row), value)
            << model::GameName(context, code) << " " << model::RowLabel(row);
        ++compared;
    }
    EXPECT_EQ(tables.size(), context.mainGame.catalogue.size());
    EXPECT_EQ(compared, static_cast<int>(tables.size()) * Row::Last);
}

} // namespace
} // namespace cw
