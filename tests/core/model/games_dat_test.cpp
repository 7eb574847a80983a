#include <gtest/gtest.h>

#include <set>

#include "core/model/rule_files_fixture.h"
#include "model/games_dat.h"
#include "model/rule_rows.h"
#include "model/scramble.h"

namespace cw::model {
namespace {

using testing::DistinctValue;
using testing::FixtureGame;
using testing::GamesDatText;

const std::vector<FixtureGame> FourGames = {
    {5, 0, "Klondike"}, {4, 1, "FreeCell"}, {2, 11, "Canfield"}, {8, 18, "Spider"}};

TEST(Scramble, SubstitutionIsItsOwnInverseAndKeepsLinesIntact) {
    std::set<char> images;
    for (int i = 0; i < 256; ++i) {
        const char c = static_cast<char>(i);
        const char scrambled = ScrambleChar(c);
        EXPECT_EQ(ScrambleChar(scrambled), c) << i;
        images.insert(scrambled);
        if (c >= ' ' && c <= '~' && c != '[') {
            EXPECT_NE(scrambled, c) << "printable characters are all changed: " << i;
        }
        if (c != '[') {
            EXPECT_NE(scrambled, '[') << "a scrambled line could pass for a section header: " << i;
        }
        if (c != '\r' && c != '\n') {
            EXPECT_TRUE(scrambled != '\r' && scrambled != '\n') << i;
        }
    }
    EXPECT_EQ(images.size(), 256u);
    EXPECT_NE(ScrambleChar(' '), ' ');
}

TEST(Scramble, DescriptionKeyRoundTripsAndDependsOnPosition) {
    const std::string text = "Build down regardless of suit ~ [h] 0018T000 \xe9";
    const std::string encoded = EncodeDescriptionText(text);
    EXPECT_NE(encoded, text);
    EXPECT_EQ(DecodeDescriptionText(encoded), text);
    EXPECT_EQ(encoded.find_first_of("\r\n"), std::string::npos);
    // The same character at different places of the key comes out differently.
    const std::string same = EncodeDescriptionText("aaaaaaaaaaaaaaa");
    EXPECT_EQ(std::set<char>(same.begin(), same.end()).size(), 15u);
}

TEST(GamesDat, EachGameReadsItsOwnTenCharacterColumn) {
    std::string text = GamesDatText(FourGames, DistinctValue);
    // Row 1 written by hand: the number, twelve characters that are not read, then the value
    // fields with a separator after each.
    const std::string line = "0001abcdefghijkl" + testing::ValueField(-7) + "|" + testing::ValueField(-8) +
                             "|" + testing::ValueField(-9) + "|" + testing::ValueField(1234);
    ASSERT_EQ(line.substr(16, 10), testing::ValueField(-7)) << "game 0: characters 17-26";
    ASSERT_EQ(line.substr(49, 10), testing::ValueField(1234)) << "game 3: characters 50-59";
    const size_t rowOne = text.find("0001xxxxxxxxxxxx");
    text.replace(rowOne, text.find("\r\n", rowOne) - rowOne, line);

    const Result<GamesDat> data = ParseGamesDat(text, "GAMES.DAT");
    ASSERT_TRUE(data) << data.Failure().message;
    ASSERT_EQ(data->columns.size(), 4u);
    EXPECT_EQ(data->columns[0][1], -7);
    EXPECT_EQ(data->columns[1][1], -8);
    EXPECT_EQ(data->columns[3][1], 1234);
    EXPECT_EQ(data->columns[0][Row::TableauCount], DistinctValue(0, Row::TableauCount));
    EXPECT_EQ(data->columns[3][Row::DeckSize], DistinctValue(3, Row::DeckSize));
    EXPECT_EQ(data->columns[2][Row::Last], DistinctValue(2, Row::Last));
    EXPECT_EQ(data->columns[1][0], 0) << "row 0 is never read";
}

TEST(GamesDat, SkippedCatalogueLineShiftsTheLaterColumns) {
    std::vector<FixtureGame> games = FourGames;
    games[1].skipFlag = '9';
    const Result<GamesDat> data = ParseGamesDat(GamesDatText(games, DistinctValue), "GAMES.DAT");
    ASSERT_TRUE(data) << data.Failure().message;
    ASSERT_EQ(data->catalogue.size(), 3u);
    EXPECT_EQ(ParseCatalogueLine(data->catalogue[1])->name, "Canfield");
    EXPECT_EQ(data->columns[1][Row::DeckSize], DistinctValue(1, Row::DeckSize));
}

TEST(GamesDat, CatalogueLineFields) {
    FixtureGame game{28, 384, "Quadruple Klondike", '0', '1'};
    const std::optional<CatalogueFields> fields = ParseCatalogueLine(testing::PlainCatalogueLine(game));
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->family, 28);
    EXPECT_EQ(fields->code, 384);
    EXPECT_TRUE(fields->unplayableOnNarrowScreen);
    EXPECT_FALSE(fields->skipped);
    EXPECT_EQ(fields->name, "Quadruple Klondike");
    EXPECT_EQ(FormatCatalogueLine(*fields), testing::PlainCatalogueLine(game));
    EXPECT_FALSE(ParseCatalogueLine("  5 0x0000Name"));
    EXPECT_FALSE(ParseCatalogueLine("  5 000"));
}

TEST(GamesDat, ListsOfFeaturedOriginalAndChildrensGames) {
    const std::string lists = "[SectS]\r\n" + ScrambleText("018       ") + "\r\n" + ScrambleText("000") +
                              "\r\n[SectO]\r\n[SectK]\r\n" + ScrambleText("207") + "\r\n";
    const Result<GamesDat> data = ParseGamesDat(GamesDatText(FourGames, DistinctValue, {lists}), "GAMES.DAT");
    ASSERT_TRUE(data) << data.Failure().message;
    EXPECT_EQ(data->featured, (std::vector<int>{18, 0}));
    EXPECT_TRUE(data->original.empty());
    EXPECT_EQ(data->children, std::vector<int>{207});
}

// Replaces the first occurrence of a text in the file text.
std::string Damage(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(GamesDat, DamagedFilesNameTheFileAndTheLine) {
    const std::string good = GamesDatText(FourGames, DistinctValue);
    // Line 1 is "[Sect1]", lines 2-5 the catalogue, line 6 "[Sect2]", line 6 + q parameter q.
    struct Case {
        std::string what;
        std::string text;
        std::string expected;
    };
    const std::string rowTen = "0010xxxxxxxxxxxx";
    const size_t rowTenAt = good.find(rowTen);
    const size_t rowTenEnd = good.find("\r\n", rowTenAt) + 2;
    const std::string shortRowTen =
        std::string(good).replace(rowTenAt, rowTenEnd - rowTenAt, rowTen + testing::ValueField(1) + "\r\n");
    const std::string withoutRowTen = std::string(good).erase(rowTenAt, rowTenEnd - rowTenAt);
    const Case cases[] = {
        {"a row number above 518", Damage(good, "0010xxxx", "0519xxxx"), "line 16: the parameter number 519"},
        {"row 0", Damage(good, "0010xxxx", "0000xxxx"), "line 16: the parameter number 0 is outside 1-518"},
        {"a row number that is no number", Damage(good, "0010xxxx", "00a0xxxx"), "line 16:"},
        {"a value that is no number",
         Damage(good, "0010xxxxxxxxxxxx" + testing::ValueField(10),
                "0010xxxxxxxxxxxx" + ScrambleText("1O        ")),
         "line 16: the value of game 1"},
        {"a short line", shortRowTen, "line 16: the line ends before the value of game 2"},
        {"a value outside 16 bits",
         Damage(good, "0010xxxxxxxxxxxx" + testing::ValueField(10),
                "0010xxxxxxxxxxxx" + testing::ValueField(40000)),
         "line 16:"},
        {"a missing row", withoutRowTen, "parameter 10 is missing"},
        {"a damaged catalogue line", Damage(good, ScrambleText("  4 001"), ScrambleText("  4 0x1")),
         "line 3: the catalogue line is damaged"},
        {"no parameters section", Damage(good, "[Sect2]", "[Other]"), "[Sect2]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Result<GamesDat> data = ParseGamesDat(c.text, "/opt/cardwise/GAMES.DAT");
        ASSERT_FALSE(data);
        EXPECT_NE(data.Failure().message.find("/opt/cardwise/GAMES.DAT"), std::string::npos)
            << data.Failure().message;
        EXPECT_NE(data.Failure().message.find(c.expected), std::string::npos) << data.Failure().message;
    }
}

TEST(GamesDat, MissingFileIsAnError) {
    testing::TempFolder folder;
    const Result<GamesDat> data = ReadGamesDat(folder.Path() / "GAMES.DAT");
    ASSERT_FALSE(data);
    EXPECT_NE(data.Failure().message.find("GAMES.DAT"), std::string::npos);
}

TEST(GamesDat, WrittenFileReadsBackAndAcceptsPlainLineFeeds) {
    GamesDat data;
    for (const FixtureGame& game : FourGames) {
        data.catalogue.push_back(testing::PlainCatalogueLine(game));
        RuleValues column{};
        for (int row = 1; row <= 518; ++row)
            column[static_cast<size_t>(row)] = static_cast<std::int16_t>(game.code * 7 - row);
        data.columns.push_back(column);
    }
    data.featured = {18, 1};
    data.children = {0};
    const std::string text = FormatGamesDat(data);
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
    std::string lineFeeds = text;
    std::erase(lineFeeds, '\r');
    for (const std::string& variant : {text, lineFeeds}) {
        const Result<GamesDat> back = ParseGamesDat(variant, "GAMES.DAT");
        ASSERT_TRUE(back) << back.Failure().message;
        EXPECT_EQ(back->catalogue, data.catalogue);
        EXPECT_EQ(back->columns, data.columns);
        EXPECT_EQ(back->featured, data.featured);
        EXPECT_EQ(back->children, data.children);
    }
}

} // namespace
} // namespace cw::model
