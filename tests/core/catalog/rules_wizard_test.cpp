#include <gtest/gtest.h>

#include <filesystem>

#include "catalog/rules_wizard.h"
#include "core/model/rule_files_fixture.h"
#include "model/catalogue.h"
#include "model/custom_games.h"
#include "model/fixed_fields.h"
#include "model/rule_rows.h"
#include "model/rule_table.h"
#include "model/text_file.h"

namespace cw::catalog {
namespace {

namespace fixture = model::testing;
namespace Row = model::Row;
namespace BuildCode = model::BuildCode;
namespace Direction = model::Direction;

const std::vector<fixture::FixtureGame> Games = {{5, 0, "Klondike"}, {4, 1, "FreeCell"}, {8, 18, "Spider"}};

model::WizardPages AllOpen() {
    return {true, true, true, true, true, true, true};
}

// An override string written with "|" between its fields, for reading.
std::string Fields(std::string_view text) {
    std::string joined(text);
    std::erase(joined, '|');
    return joined;
}

std::string FileText(const std::filesystem::path& file) {
    return model::ReadTextFile(file).value_or("<missing>");
}

class RulesWizardFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture::WriteFile(folder.Path() / "GAMES.DAT", fixture::GamesDatText(Games, fixture::DistinctValue));
        ASSERT_FALSE(model::LoadCatalogue(context));
    }
    std::filesystem::path File() const { return folder.Path() / "GAM_CUST.DAT"; }
    std::vector<std::string> Lines() const { return model::SplitLines(FileText(File())); }

    fixture::TempFolder folder;
    model::GameContext context = fixture::ContextIn(folder.Path());
};

TEST(RulesWizardChoices, OpenWithTheLoadedRulesAndLeaveClosedPagesEmpty) {
    model::RuleTable rules;
    rules.Set(Row::TurnCount, 3);
    rules.Set(Row::DealCount, 3);
    rules.Set(Row::TableauEmptyRule, model::Rank::King);
    rules.Set(Row::TableauDirection, Direction::Down);
    rules.Set(Row::TableauBuildCode, BuildCode::AlternateColours);
    rules.Set(Row::FoundationDirection, Direction::Up);
    rules.Set(Row::FoundationBuildCode, BuildCode::InSuit);
    const WizardChoices open = InitialChoices(rules, AllOpen());
    EXPECT_EQ(open.cardsPerClick, 3);
    EXPECT_EQ(open.redeal, (RedealChoice{RedealKind::Specified, 2}));
    EXPECT_EQ(open.emptyTableau, EmptyTableauChoice::King);
    EXPECT_EQ(open.tableauDirection, 1);
    EXPECT_EQ(open.tableauMethod, 1);
    EXPECT_EQ(open.foundationDirection, 0);
    EXPECT_EQ(open.foundationMethod, 0);
    EXPECT_EQ(OverrideString(open), Fields("003|003|1|01|001|00|000"));

    EXPECT_EQ(InitialChoices(rules, model::WizardPages{}), WizardChoices{});
    EXPECT_EQ(OverrideString(WizardChoices{}), std::string(17, ' '));
}

// Each case sets one rule of an otherwise empty table; the string is what the unchanged controls
// store (fields: cards, deals, empty tableau, tableau direction and method, foundation direction
// and method). An empty table reads as no redeal, no filling and building down in suit.
TEST(RulesWizardChoices, RuleValuesBecomeTheWizardsChoices) {
    const struct {
        const char* name;
        int row;
        int value;
        const char* stored;
    } cases[] = {
        {"empty table", Row::DealKind, 0, "000|000|3|01|000|01|000"},
        {"three cards a click", Row::TurnCount, 3, "003|000|3|01|000|01|000"},
        {"unlimited redeals", Row::DealCount, -1, "000|-01|3|01|000|01|000"},
        {"one deal in all", Row::DealCount, 1, "000|000|3|01|000|01|000"},
        {"two deals in all", Row::DealCount, 2, "000|002|3|01|000|01|000"},
        {"King", Row::TableauEmptyRule, 13, "000|000|1|01|000|01|000"},
        {"one below the base", Row::TableauEmptyRule, 91, "000|000|1|01|000|01|000"},
        {"any card", Row::TableauEmptyRule, -1, "000|000|2|01|000|01|000"},
        {"a Queen counts as any", Row::TableauEmptyRule, 12, "000|000|2|01|000|01|000"},
        {"tableau up", Row::TableauDirection, Direction::Up, "000|000|3|00|000|01|000"},
        {"tableau up or down", Row::TableauDirection, Direction::UpOrDown, "000|000|3|02|000|01|000"},
        {"alternating", Row::TableauBuildCode, BuildCode::AlternateColours, "000|000|3|01|001|01|000"},
        {"any suit", Row::TableauBuildCode, BuildCode::AnySuit, "000|000|3|01|002|01|000"},
        {"same colour", Row::TableauBuildCode, BuildCode::SameColour, "000|000|3|01|003|01|000"},
        {"not a wizard method", Row::TableauBuildCode, 7, "000|000|3|01|   |01|000"},
        {"foundations up", Row::FoundationDirection, Direction::Up, "000|000|3|01|000|00|000"},
        {"any suit but its own", Row::FoundationBuildCode, BuildCode::AnySuitButOwn,
         "000|000|3|01|000|01|004"},
    };
    for (const auto& c : cases) {
        model::RuleTable rules;
        rules.Set(c.row, c.value);
        EXPECT_EQ(OverrideString(InitialChoices(rules, AllOpen())), Fields(c.stored)) << c.name;
    }
}

TEST(RulesWizardChoices, StoredValuesAndTheTotalDealsLabel) {
    const struct {
        RedealChoice redeal;
        const char* stored;
        const char* label;
    } cases[] = {
        {{RedealKind::None}, "000", "(1 deal in all)"},
        {{RedealKind::Unlimited}, "-01", ""},
        {{RedealKind::Specified, 2}, "003", "(3 deals in all)"},
        {{RedealKind::Specified, 1}, "002", "(2 deals in all)"},
    };
    for (const auto& c : cases) {
        WizardChoices choices;
        choices.cardsPerClick = 1;
        choices.redeal = c.redeal;
        const std::string overrides = OverrideString(choices);
        EXPECT_EQ(overrides.substr(0, 6), std::string("001") + c.stored) << c.label;
        EXPECT_EQ(DealsInAllText(c.redeal), c.label);
    }
}

// What the wizard writes for unchanged controls gives back the rules it opened with, whichever
// pages are open: a closed page keeps the base rule rather than writing a value of its own.
TEST(RulesWizardChoices, UnchangedChoicesKeepTheGamesRules) {
    model::RuleTable base;
    base.Set(Row::TableauCount, 7);
    base.Set(Row::FoundationCount, 4);
    base.Set(Row::TurnCount, 3);
    base.Set(Row::DealCount, -1);
    for (int pile = 0; pile < 7; ++pile) {
        base.Set(Row::TableauEmptyRule, pile, 91); // a King where foundations start with Aces
        base.Set(Row::TableauDirection, pile, pile == 6 ? Direction::Up : Direction::Down);
        base.Set(Row::TableauBuildCode, pile, BuildCode::AlternateColours);
    }
    for (int pile = 0; pile < 4; ++pile) {
        base.Set(Row::FoundationDirection, pile, Direction::Up);
        base.Set(Row::FoundationBuildCode, pile, BuildCode::SameColour);
    }
    for (int row = Row::WizardStockPage; row <= Row::WizardFoundationMethodPage; ++row)
        base.Set(row, 1);
    const model::WizardPages open = model::WizardPagesOf(base);
    EXPECT_FALSE(open.tableauDirection);
    EXPECT_TRUE(open.stock && open.redeal && open.emptyTableau && open.tableauMethod &&
                open.foundationMethod);
    model::WizardPages redealOnly;
    redealOnly.redeal = true;
    for (const model::WizardPages& pages : {open, model::WizardPages{}, redealOnly}) {
        model::RuleTable rules = base;
        model::ApplyCustomOverrides(rules, OverrideString(InitialChoices(base, pages)));
        for (int row = 1; row <= Row::Last; ++row)
            ASSERT_EQ(rules.Get(row), base.Get(row)) << "row " << row;
    }
}

TEST_F(RulesWizardFileTest, NamesTooShortOrTakenAreRefused) {
    fixture::WriteFile(File(), "[R-0301]\r\n" + fixture::CustomGameBlock(8000, "Easy Spider", 18, ""));
    const struct {
        const char* name;
        std::optional<std::string_view> problem;
    } cases[] = {
        {"ab", WizardText::NameTooShort},
        {"  ab   ", WizardText::NameTooShort},
        {"", WizardText::NameTooShort},
        {"klondike", WizardText::NameExists},
        {"KLONDIKE  ", WizardText::NameExists},
        {"easy SPIDER ", WizardText::NameExists},
        {"abc", std::nullopt},
        {"Klondike 2", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> problem = NameProblem(context, c.name);
        if (c.problem)
            EXPECT_EQ(problem, std::string(*c.problem)) << '"' << c.name << '"';
        else
            EXPECT_EQ(problem, std::nullopt) << '"' << c.name << '"';
    }
    const std::string before = FileText(File());
    EXPECT_FALSE(AddCustomGame(context, "klondike ", 0, {}));
    EXPECT_FALSE(AddCustomGame(context, "ab", 0, {}));
    EXPECT_EQ(FileText(File()), before);
}

TEST_F(RulesWizardFileTest, AFirstGameMakesTheFileWithItsBlock) {
    WizardChoices choices;
    choices.cardsPerClick = 1;
    choices.redeal = RedealChoice{RedealKind::None};
    const model::Result<NewCustomGame> made = AddCustomGame(context, "  My Klondike ", 0, choices);
    ASSERT_TRUE(made) << made.Failure().message;
    EXPECT_EQ(made->code, 8000);
    EXPECT_EQ(made->name, "My Klondike");
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 31u);
    EXPECT_EQ(lines[0], "[R-0301]");
    EXPECT_EQ(lines[1], "8000" + model::PadRight("My Klondike", 50) + "0000");
    EXPECT_EQ(lines[2], "001000" + std::string(11, ' '));
    EXPECT_EQ(model::GameName(context, 8000), "My Klondike");
    EXPECT_EQ(model::CustomGameInfo(context, 8000).baseCode, 0);
}

TEST_F(RulesWizardFileTest, TheLowestFreeCodeIsTakenAndNamesAreCut) {
    fixture::WriteFile(File(), "[R-0301]\r\n" + fixture::CustomGameBlock(8000, "One", 0, "") +
                                   fixture::CustomGameBlock(8002, "Three", 1, ""));
    const std::string longName(60, 'x');
    const model::Result<NewCustomGame> made = AddCustomGame(context, longName, 1, {});
    ASSERT_TRUE(made) << made.Failure().message;
    EXPECT_EQ(made->code, 8001);
    EXPECT_EQ(made->name, std::string(50, 'x'));
    EXPECT_EQ(Lines().size(), 91u);
    EXPECT_EQ(Lines()[61].substr(0, 4), "8001");
    EXPECT_EQ(model::GameName(context, 8001), std::string(50, 'x'));
    // The cut name is the one compared.
    EXPECT_EQ(NameProblem(context, longName + "y"), std::string(WizardText::NameExists));

    ASSERT_EQ(RemoveCustomGameBlock(folder.Path(), 8000).Value(), true);
    EXPECT_EQ(RemoveCustomGameBlock(folder.Path(), 8000).Value(), false);
    EXPECT_EQ(Lines().size(), 61u);
    EXPECT_EQ(model::GameName(context, 8002), "Three");
    EXPECT_EQ(AddCustomGame(context, "Again", 0, {})->code, 8000);
}

TEST_F(RulesWizardFileTest, ABlockCutShortIsCompletedBeforeTheNewOne) {
    fixture::WriteFile(File(), "[R-0301]\r\n8000Short                                             0001\r\n");
    ASSERT_TRUE(AddCustomGame(context, "Next", 0, {}));
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 61u);
    EXPECT_EQ(lines[31].substr(0, 8), "8001Next");
    EXPECT_EQ(model::GameName(context, 8000), "Short");
}

TEST_F(RulesWizardFileTest, WhenEveryCodeIsTakenNothingIsWritten) {
    std::string text = "[R-0301]\r\n";
    for (int code = 8000; code <= 9999; ++code)
        text += fixture::CustomGameBlock(code, "Game " + std::to_string(code), 0, "");
    fixture::WriteFile(File(), text);
    const model::Result<NewCustomGame> made = AddCustomGame(context, "One too many", 0, {});
    ASSERT_FALSE(made);
    EXPECT_EQ(made.Failure().message, WizardText::NoFreeCode);
    EXPECT_EQ(FileText(File()), text);
}

TEST_F(RulesWizardFileTest, AFailedWriteLeavesTheFileAsItWas) {
    const std::string text = "[R-0301]\r\n" + fixture::CustomGameBlock(8000, "One", 0, "");
    fixture::WriteFile(File(), text);
    const records::WriteFaults failRename = [](records::WriteStep step) {
        return step == records::WriteStep::ReplaceOriginal ? records::Fault::Fail : records::Fault::None;
    };
    EXPECT_FALSE(AddCustomGame(context, "Two", 0, {}, failRename));
    EXPECT_FALSE(RemoveCustomGameBlock(folder.Path(), 8000, failRename));
    EXPECT_EQ(FileText(File()), text);
}

TEST_F(RulesWizardFileTest, AGameMadeFromAPlayersGameKeepsTheBuiltInBase) {
    fixture::WriteFile(File(), "[R-0301]\r\n" + fixture::CustomGameBlock(8000, "Easy Spider", 18, "001"));
    EXPECT_EQ(WizardBaseCode(context, 1).Value(), 1);
    EXPECT_EQ(WizardBaseCode(context, 8000).Value(), 18);
    EXPECT_FALSE(WizardBaseCode(context, 8001));
    const model::Result<NewCustomGame> made =
        AddCustomGame(context, "Easier Spider", *WizardBaseCode(context, 8000), {});
    ASSERT_TRUE(made);
    EXPECT_EQ(model::CustomGameInfo(context, made->code).baseCode, 18);
}

} // namespace
} // namespace cw::catalog
