#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "data/installed_files.h"

namespace cw {
namespace {

// A small game on the real templates; each case changes or adds a few lines.
const std::string GoodGame = R"(family 7
game 900 Test Patience
  base Safe
  FoundationCount = 4
  TableauCount = 4
  TableauDealCount[1-4] = 13
  TableauFaceUpCount[*] = 1
  FoundationLayoutPattern = 2
  TableauLayoutPattern = 1
  TableauLayoutRow = 2
  GameTime = 2
  RulesDifficulty = 0
  SkillLevel = 4
  WinChance = 4
  rules Deal four columns of thirteen cards and play them to the foundations.
)";

class CatalogueCompiler : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "cardwise-catalogue-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    data_testing::CommandResult Compile(const std::string& source, const std::string& more = "") {
        std::ofstream(folder / "game.txt") << source;
        std::ofstream(folder / "more.txt") << more;
        return data_testing::Run(data_testing::Quoted(data_testing::CatalogueCompiler()) + " --output " +
                                 data_testing::Quoted(folder / "out") + " " +
                                 data_testing::Quoted(data_testing::CatalogueSources() / "00-templates.txt") +
                                 " " + data_testing::Quoted(folder / "game.txt") + " " +
                                 data_testing::Quoted(folder / "more.txt"));
    }

    std::filesystem::path folder;
};

TEST_F(CatalogueCompiler, AGoodGameIsWritten) {
    const data_testing::CommandResult result = Compile(GoodGame);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_TRUE(std::filesystem::exists(folder / "out" / "GAMES.DAT"));
    EXPECT_TRUE(std::filesystem::exists(folder / "out" / "solr.dat"));
    EXPECT_TRUE(std::filesystem::exists(folder / "out" / "rules.dat"));
}

TEST_F(CatalogueCompiler, FoundationCodesOfOurOwnAreWritten) {
    for (const char* code : {"CompleteSuit", "CompleteAlternating", "OneApartKingStops"}) {
        const data_testing::CommandResult result =
            Compile(GoodGame + "  FoundationBuildCode[*] = " + code + "\n  describe F000 = Own rule\n");
        EXPECT_EQ(result.exitCode, 0) << code << ": " << result.output;
    }
}

TEST_F(CatalogueCompiler, RefusesGamesThatCouldNotBePlayed) {
    struct Case {
        std::string lines; // added at the end of the good game
        std::string expected;
    };
    const Case cases[] = {
        {"  FoundationCount = 17", "FoundationCount = 17: the foundation count runs from 0 to 16"},
        {"  TableauCount = 41", "TableauCount = 41: the tableau count runs from 0 to 40"},
        {"  ReserveCount = 17", "ReserveCount = 17: the reserve count runs from 0 to 16"},
        {"  FoundationDealCard[2] = 400", "FoundationDealCard[2] = 400: names card 300"},
        {"  TableauDealCount[1] = 1350", "TableauDealCount[1] = 1350: names card 250"},
        {"  TableauDealCount[1] = 1020", "TableauDealCount[1] = 1020: names rank 20"},
        {"  TableauDealCount[1] = 1503", "names a joker the deck does not hold"},
        {"  SecondWasteDealCard = 313", "SecondWasteDealCard = 313"},
        {"  StockDealCount = 5", "the deal puts out 57 cards but the deck holds 52"},
        {"  FoundationCapacity = 0", "FoundationCapacity = 0: a foundation would refuse every card"},
        {"  TableauCapacity = 0", "TableauCapacity = 0"},
        {"  GroupSizeLimit = 0", "GroupSizeLimit = 0"},
        {"  TurnCount = 0", "TurnCount = 0"},
        {"  FoundationStartRank[3] = 0", "FoundationStartRank[3] = 0"},
        {"  FoundationDirection[1-4] = Down", "FoundationDirection[1] = 0"},
        {"  TableauEmptyRule[2] = Never", "TableauEmptyRule[2] = 0"},
        {"  FoundationFullCount[4] = 0", "FoundationFullCount[4] = 0"},
        {"  TableauBuildText = 0", "TableauBuildText = 0"},
        {"  TableauRows = 0", "TableauRows = 0"},
        {"  PuzzleTarget = 0", "PuzzleTarget = 0"},
        {"  DeckSize = 100", "DeckSize = 100"},
        {"  TableauLayoutPattern = 0", "TableauLayoutPattern = 0: these piles would not be laid out"},
        {"  TableauBuildCode[2] = 12", "TableauBuildCode[2] = 12: a special build code needs a pile text"},
        {"  TableauBuildCode[2] = 200", "TableauBuildCode[2] = 200"},
        {"  TableauBuildCode[2] = CompleteSuit", "TableauBuildCode[2] = 200"},
        {"  FoundationBuildCode[1] = 203", "FoundationBuildCode[1] = 203"},
        {"  TableauBuildCode[2] = OneApartKingStops", "TableauBuildCode[2] = 202"},
        {"  FoundationBuildCode[*] = CompleteSuit",
         "FoundationBuildCode[1] = 200: a special build code needs a pile text"},
        {"  WinChance = 7", "WinChance = 7"},
        {"  TestGamesWon = 5", "more games won than played"},
        {"  describe T009 = No such pile", "pile text T009: the game has no such pile"},
        {"  TableauDealCount[41] = 1", "pile numbers of TableauDealCount run from 1 to 40"},
        {"  NoSuchRow = 1", "unknown rule row \"NoSuchRow\""},
        {"  TurnCount = lots", "\"lots\" is not a value"},
        {"  TableauDealCount[1-4] = 1 2 3", "TableauDealCount[1-4] needs one value or 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        const data_testing::CommandResult result = Compile(GoodGame + c.lines + "\n");
        EXPECT_NE(result.exitCode, 0);
        EXPECT_NE(result.output.find(c.expected), std::string::npos) << result.output;
        EXPECT_FALSE(std::filesystem::exists(folder / "out" / "GAMES.DAT")) << "nothing is written";
    }
}

TEST_F(CatalogueCompiler, MessagesNameTheGameAndTheLine) {
    const data_testing::CommandResult result = Compile(GoodGame + "  FoundationCapacity = 0\n");
    EXPECT_NE(result.output.find("game.txt:16: game 900 \"Test Patience\": FoundationCapacity = 0"),
              std::string::npos)
        << result.output;
}

TEST_F(CatalogueCompiler, AllowZeroAcceptsAMeantZero) {
    const data_testing::CommandResult result =
        Compile(GoodGame + "  TableauEmptyRule[*] = Never\n  allow-zero TableauEmptyRule\n");
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

TEST_F(CatalogueCompiler, RefusesDuplicatesMissingTextsAndBadBases) {
    struct Case {
        std::string source;
        std::string more;
        std::string expected;
    };
    std::string withoutRules = GoodGame.substr(0, GoodGame.find("  rules"));
    std::string withoutFacts = GoodGame;
    withoutFacts.erase(withoutFacts.find("  WinChance"), std::string("  WinChance = 4\n").size());
    const Case cases[] = {
        {GoodGame,
         "family 7\ngame 900 Other Patience\n  base Test Patience\n  GameTime = 1\n  RulesDifficulty = 0\n"
         "  SkillLevel = 1\n  WinChance = 1\n  rules Other rules.\n",
         "the code is also used at"},
        {GoodGame, "family 7\ngame 901 test patience\n  base 900\n",
         "the name \"test patience\" is also used"},
        {withoutRules, "", "the rules text is missing"},
        {withoutFacts, "", "WinChance = 0: the catalogue facts are judged per game"},
        {GoodGame,
         "template Loop A\n  base Loop B\ntemplate Loop B\n  base Loop A\ngame 902 Looped\n  base Loop A\n",
         "is its own base"},
        {GoodGame, "game 903 Orphan\n  base Nowhere\n", "no template or game \"Nowhere\""},
        {GoodGame,
         "family 1\ngame 904 Familyless\n  base 900\n  GameTime = 1\n  RulesDifficulty = 0\n"
         "  SkillLevel = 1\n  WinChance = 1\n  rules Text.\n",
         "game 904 \"Familyless\": the family runs from 2 to 28"},
        {GoodGame, "family 7\ngame 1000 Too High\n  base 900\n", "the game code runs from 0 to 999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        const data_testing::CommandResult result = Compile(c.source, c.more);
        EXPECT_NE(result.exitCode, 0);
        EXPECT_NE(result.output.find(c.expected), std::string::npos) << result.output;
    }
}

} // namespace
} // namespace cw
