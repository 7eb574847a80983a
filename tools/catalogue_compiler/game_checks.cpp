#include "game_checks.h"

#include <functional>
#include <map>

#include "model/card.h"
#include "model/fixed_fields.h"
#include "model/games_dat.h"
#include "model/pile_descriptions.h"
#include "model/rule_rows.h"

namespace cw::tools {

namespace {

namespace Row = model::Row;
namespace Slots = model::Slots;

constexpr int HighestCode = 999;
constexpr int FirstFamily = 2;
constexpr int LastFamily = 28;
constexpr int HighestBuildCode = 188;
constexpr int FirstStartCode = 80;
constexpr int LastStartCode = 96;
constexpr int LastScreenClass = 3;
constexpr int FirstSpecialLayout = 51;
constexpr int FirstSpecialBuildCode = 5;
constexpr int LastPlainBuildCode = 4;

// TableauDealCount ranges.
constexpr int LastPlainCount = 1000;
constexpr int FirstRankCard = 1001, LastRankCard = 1099;
constexpr int FirstCodeCard = 1101, LastCodeCard = 1499;
constexpr int FirstJokerCard = 1501, LastJokerCard = 1504;
constexpr int RankCardBase = 1000, CodeCardBase = 1100, JokerCardBase = 1500;
// SecondWasteDealCard and FoundationDealCard values above this name card value - 100.
constexpr int CardValueOffset = 100;
constexpr int StrippedRanks = 5; // ranks 2 to 6
constexpr int StrippedWithKings = 2;

class Checker {
public:
    Checker(const CompiledGame& game, std::vector<std::string>& problems)
        : game_(game), problems_(problems) {}

    void Refuse(int row, const std::string& why) {
        const SourcePlace& origin = game_.origins[static_cast<size_t>(row)];
        const SourcePlace& place = origin.file.empty() ? game_.place : origin;
        problems_.push_back(place.Text() + ": " + game_.Label() + ": " + model::RowLabel(row) + " = " +
                            std::to_string(Value(row)) + ": " + why);
    }
    void RefuseGame(const std::string& why) {
        problems_.push_back(game_.place.Text() + ": " + game_.Label() + ": " + why);
    }

    int Value(int row) const { return game_.Get(row); }
    int Value(int first, int pile) const { return game_.Get(first + pile); }
    const CompiledGame& Game() const { return game_; }

    void InRange(int row, int low, int high, const std::string& what) {
        if (Value(row) < low || Value(row) > high)
            Refuse(row, what + " runs from " + std::to_string(low) + " to " + std::to_string(high));
    }

    void NotZero(int row, int blockFirst, const std::string& why) {
        if (Value(row) == 0 && !game_.allowedZeros.contains(blockFirst))
            Refuse(row, why + " (write \"allow-zero " + std::string(model::FindRowInfo(row)->name) +
                            "\" when that is meant)");
    }

    int Foundations() const { return std::clamp(Value(Row::FoundationCount), 0, Slots::Foundation); }
    int Tableau() const { return std::clamp(Value(Row::TableauCount), 0, Slots::Tableau); }
    int Reserves() const { return std::clamp(Value(Row::ReserveCount), 0, Slots::Reserve); }

    // The highest ordinary card code the deck holds, and whether a code is one of its cards.
    bool DeckHolds(int code) const {
        const int deckSize = Value(Row::DeckSize);
        const int highest = deckSize <= model::Card::CardsPerDeck ? model::Card::CardsPerDeck : deckSize;
        if (code >= 1 && code <= highest)
            return true;
        const int jokers = Value(Row::JokersIncluded) == 1 ? Value(Row::JokerCount) : 0;
        return code >= model::Card::FirstJoker && code < model::Card::FirstJoker + jokers;
    }

    int DeckCards() const {
        const int deckSize = Value(Row::DeckSize);
        const int decks = std::max(1, deckSize / model::Card::CardsPerDeck);
        int removed = 0;
        if (Value(Row::StrippedDeck) == 1)
            removed = StrippedRanks * 4 * decks;
        else if (Value(Row::StrippedDeck) == StrippedWithKings)
            removed = (StrippedRanks + 1) * 4 * decks;
        const int jokers = Value(Row::JokersIncluded) == 1 ? Value(Row::JokerCount) : 0;
        return deckSize - removed + jokers;
    }

private:
    const CompiledGame& game_;
    std::vector<std::string>& problems_;
};

void CheckIdentity(Checker& c) {
    const CompiledGame& game = c.Game();
    if (game.code < 0 || game.code > HighestCode)
        c.RefuseGame("the game code runs from 0 to " + std::to_string(HighestCode));
    if (game.family < FirstFamily || game.family > LastFamily)
        c.RefuseGame("the family runs from " + std::to_string(FirstFamily) + " to " +
                     std::to_string(LastFamily));
    if (game.name.empty() || game.name.size() > static_cast<size_t>(model::GamesDatFormat::NameWidth))
        c.RefuseGame("the name needs 1 to 50 characters");
}

void CheckCounts(Checker& c) {
    c.InRange(Row::FoundationCount, 0, Slots::Foundation, "the foundation count");
    c.InRange(Row::TableauCount, 0, Slots::Tableau, "the tableau count");
    c.InRange(Row::ReserveCount, 0, Slots::Reserve, "the reserve count");
    c.InRange(Row::StockPileCount, 0, 2, "the number of stock piles laid out");
    const int size = c.Value(Row::DeckSize);
    const bool known = (size >= 1 && size <= model::Card::CardsPerDeck) ||
                       size == 2 * model::Card::CardsPerDeck || size == 3 * model::Card::CardsPerDeck ||
                       size == 4 * model::Card::CardsPerDeck;
    if (!known)
        c.Refuse(Row::DeckSize, "a deck holds up to 52 cards, or 104, 156 or 208");
    if (c.Value(Row::JokersIncluded) == 1)
        c.InRange(Row::JokerCount, 1, 4, "the joker count");
}

void CheckZeros(Checker& c) {
    const std::pair<int, const char*> single[] = {
        {Row::FoundationCapacity, "a foundation would refuse every card"},
        {Row::TableauCapacity, "a tableau pile would refuse every card (-1 is no limit)"},
        {Row::GroupSizeLimit, "no card could be moved from the tableau (-1 is any size)"},
        {Row::TurnCount, "a stock click would turn nothing"},
        {Row::PuzzleTarget, "every series maximum would be 0 (-1 is four times the deck)"},
        {Row::SerpentineRowLength, "the serpentine layout would divide by zero"},
        {Row::TableauRows, "the grid layouts would divide by zero"},
        {Row::FoundationBuildText, "the foundations would be described as built in suit (-1 is none)"},
        {Row::TableauBuildText, "the tableau would be described as built in suit (-1 is none)"},
    };
    for (const auto& [row, why] : single)
        c.NotZero(row, row, why);
    for (int pile = 0; pile < c.Foundations(); ++pile) {
        c.NotZero(Row::FoundationStartRank + pile, Row::FoundationStartRank,
                  "the foundation could never be begun");
        c.NotZero(Row::FoundationDirection + pile, Row::FoundationDirection,
                  "the foundation would build down");
        c.NotZero(Row::FoundationFullCount + pile, Row::FoundationFullCount,
                  "an empty foundation would be marked complete (-1 uses the capacity)");
    }
    for (int pile = 0; pile < c.Tableau(); ++pile)
        c.NotZero(Row::TableauEmptyRule + pile, Row::TableauEmptyRule,
                  "an empty tableau pile could never be filled");
}

bool IsStartRule(int value, bool zeroAllowed) {
    return value == -1 || (value >= 1 && value <= model::Card::RanksPerSuit) ||
           (value >= FirstStartCode && value <= LastStartCode) || (zeroAllowed && value == 0);
}

void CheckBuilding(Checker& c) {
    for (int pile = 0; pile < c.Foundations(); ++pile) {
        if (!IsStartRule(c.Value(Row::FoundationStartRank, pile), true))
            c.Refuse(Row::FoundationStartRank + pile, "not a rank, -1 or a start code 80-96");
        c.InRange(Row::FoundationDirection + pile, 0, 2, "a direction");
        if (!model::BuildCode::IsOwnFoundationCode(c.Value(Row::FoundationBuildCode, pile)))
            c.InRange(Row::FoundationBuildCode + pile, 0, HighestBuildCode,
                      "a build code (or CompleteSuit, CompleteAlternating, OneApartKingStops)");
    }
    for (int pile = 0; pile < c.Tableau(); ++pile) {
        if (!IsStartRule(c.Value(Row::TableauEmptyRule, pile), true) &&
            c.Value(Row::TableauEmptyRule, pile) != 91)
            c.Refuse(Row::TableauEmptyRule + pile, "not a rank, -1, 0, 91 or a start code 80-96");
        c.InRange(Row::TableauDirection + pile, 0, 2, "a direction");
        c.InRange(Row::TableauBuildCode + pile, 0, HighestBuildCode, "a build code");
    }
}

// The card code a FoundationDealCard value names for foundation k (from 0), when it names one.
std::optional<int> FoundationCardCode(int value, int k) {
    const bool bySuit = (value >= 1 && value <= 19) || (value >= 23 && value <= 50) ||
                        (value >= 64 && value <= 90) || value == 99;
    if (bySuit)
        return model::Card::RanksPerSuit * k + value;
    if (value > 99)
        return value - CardValueOffset;
    return std::nullopt;
}

void CheckCardCodes(Checker& c) {
    for (int k = 0; k < c.Foundations(); ++k) {
        const std::optional<int> code = FoundationCardCode(c.Value(Row::FoundationDealCard, k), k);
        if (code && !c.DeckHolds(*code))
            c.Refuse(Row::FoundationDealCard + k,
                     "names card " + std::to_string(*code) + ", which the deck does not hold");
        if (c.Value(Row::FoundationDealCard, k) < 0)
            c.Refuse(Row::FoundationDealCard + k, "not a card choice");
    }
    for (int pile = 0; pile < c.Tableau(); ++pile) {
        const int row = Row::TableauDealCount + pile;
        const int v = c.Value(row);
        if (v < 0 || v == CodeCardBase || v == JokerCardBase || v > LastJokerCard)
            c.Refuse(row, "not a card count or a card choice");
        else if (v >= FirstRankCard && v <= LastRankCard && v - RankCardBase > model::Card::RanksPerSuit)
            c.Refuse(row, "names rank " + std::to_string(v - RankCardBase));
        else if (v >= FirstCodeCard && v <= LastCodeCard && !c.DeckHolds(v - CodeCardBase))
            c.Refuse(row,
                     "names card " + std::to_string(v - CodeCardBase) + ", which the deck does not hold");
        else if (v >= FirstJokerCard && !c.DeckHolds(model::Card::FirstJoker + v - FirstJokerCard))
            c.Refuse(row, "names a joker the deck does not hold");
    }
    const int second = c.Value(Row::SecondWasteDealCard);
    if (second != 0 && !c.DeckHolds(second > CardValueOffset ? second - CardValueOffset : second))
        c.Refuse(Row::SecondWasteDealCard, "names a card the deck does not hold");
}

int CardsTakenBy(int tableauDealValue) {
    if (tableauDealValue <= 0)
        return 0;
    return tableauDealValue <= LastPlainCount ? tableauDealValue : 1;
}

// Cards the plain deal puts out; special deal kinds move cards around, so they are not counted.
void CheckDealTotal(Checker& c) {
    if (c.Value(Row::DealKind) != 0)
        return;
    int dealt =
        c.Value(Row::StockDealCount) + c.Value(Row::WasteDealCount) + c.Value(Row::SecondWasteDealCount);
    for (int pile = 0; pile < c.Tableau(); ++pile)
        dealt += CardsTakenBy(c.Value(Row::TableauDealCount, pile));
    for (int pile = 0; pile < c.Reserves(); ++pile)
        dealt += std::max(0, c.Value(Row::ReserveDealCount, pile));
    for (int k = 0; k < c.Foundations(); ++k)
        dealt += FoundationCardCode(c.Value(Row::FoundationDealCard, k), k) ? 1 : 0;
    if (dealt > c.DeckCards())
        c.Refuse(Row::StockDealCount, "the deal puts out " + std::to_string(dealt) +
                                          " cards but the deck holds " + std::to_string(c.DeckCards()));
}

void CheckLayout(Checker& c) {
    c.InRange(Row::ScreenClass, 1, LastScreenClass, "the screen class");
    if (c.Value(Row::TableauLayoutPattern) >= FirstSpecialLayout)
        return;
    const std::pair<int, bool> needed[] = {
        {Row::TableauLayoutPattern, c.Tableau() > 0},
        {Row::FoundationLayoutPattern, c.Foundations() > 0},
        {Row::ReserveLayoutPattern, c.Reserves() > 0},
        {Row::StockLayoutPattern, c.Value(Row::StockPileCount) > 0},
        {Row::SecondWasteLayoutPattern, c.Value(Row::SecondWasteCount) > 0},
    };
    for (const auto& [row, used] : needed) {
        if (used && c.Value(row) <= 0)
            c.Refuse(row, "these piles would not be laid out on the table");
    }
}

void CheckFacts(Checker& c) {
    c.InRange(Row::GameTime, 0, 2, "the game time");
    c.InRange(Row::RulesDifficulty, 0, 2, "the rules difficulty");
    c.InRange(Row::SkillLevel, 0, 4, "the skill level");
    c.InRange(Row::WinChance, 0, 4, "the chance of winning");
    for (int row : {Row::GameTime, Row::RulesDifficulty, Row::SkillLevel, Row::WinChance}) {
        if (!c.Game().ownRows.contains(row))
            c.Refuse(row, "the catalogue facts are judged per game: set it in the game");
    }
    if (c.Value(Row::TestGamesWon) < 0 || c.Value(Row::TestGamesWon) > c.Value(Row::TestGamesPlayed))
        c.Refuse(Row::TestGamesWon, "more games won than played");
}

// How many piles of a kind a pile-text key may name.
int PilesOfKind(const Checker& c, char kind) {
    namespace P = model::PileDescriptionFormat;
    switch (kind) {
    case P::Foundation:
        return c.Foundations();
    case P::Tableau:
        return c.Tableau();
    case P::Reserve:
        return c.Reserves();
    case P::Stock:
        return 1;
    case P::Waste:
        return 2;
    default:
        return -1;
    }
}

void CheckPileTextKey(Checker& c, const PileText& text, std::vector<std::string>& problems) {
    const std::string& key = text.key;
    const int piles = key.empty() ? -1 : PilesOfKind(c, key[0]);
    const bool title = key.size() == 4 && key[1] == model::PileDescriptionFormat::TitleMark &&
                       model::AllDigits(key.substr(2));
    const bool plain = key.size() == 4 && model::AllDigits(key.substr(1));
    const int pile = title ? std::stoi(key.substr(2)) : plain ? std::stoi(key.substr(1)) : -1;
    const std::string where = text.place.Text() + ": " + c.Game().Label() + ": pile text " + key + ": ";
    if (piles < 0 || (!title && !plain))
        problems.push_back(
            where +
            "a key is F, T, R, S or W and a three-digit pile number, or the letter, D and two digits");
    else if (pile > piles || (title && pile == 0))
        problems.push_back(where + "the game has no such pile");
    else if (title &&
             (text.text.find(',') == std::string::npos || text.text.size() - text.text.find(',') != 3))
        problems.push_back(where + "a title is the title, a comma and two characters");
    else if (text.text.empty())
        problems.push_back(where + "the text is empty");
}

// Piles with a special build code have no built-in description; the game must give one.
void CheckSpecialCodesDescribed(Checker& c) {
    const struct {
        int countRow, codeRow, textRow;
        char kind;
    } kinds[] = {{Row::FoundationCount, Row::FoundationBuildCode, Row::FoundationBuildText, 'F'},
                 {Row::TableauCount, Row::TableauBuildCode, Row::TableauBuildText, 'T'}};
    for (const auto& kind : kinds) {
        const int text = c.Value(kind.textRow);
        if (text >= 0 && text <= LastPlainBuildCode)
            continue;
        for (int pile = 0; pile < PilesOfKind(c, kind.kind); ++pile) {
            const std::string every = std::string(1, kind.kind) + "000";
            const std::string own = std::string(1, kind.kind) + model::FixedWidthNumber(pile + 1, 3);
            if (c.Value(kind.codeRow + pile) >= FirstSpecialBuildCode &&
                !c.Game().pileTexts.contains(every) && !c.Game().pileTexts.contains(own))
                c.Refuse(kind.codeRow + pile,
                         "a special build code needs a pile text \"describe " + own + " = ...\"");
        }
    }
}

void CheckTexts(Checker& c, std::vector<std::string>& problems) {
    const CompiledGame& game = c.Game();
    bool hasText = false;
    for (const std::string& line : game.rulesText) {
        hasText = hasText || !line.empty();
        if (line.starts_with('['))
            c.RefuseGame("a rules line may not begin with \"[\"");
    }
    if (!hasText)
        c.RefuseGame("the rules text is missing (lines beginning with \"rules\")");
    for (const auto& [key, text] : game.pileTexts)
        CheckPileTextKey(c, text, problems);
    CheckSpecialCodesDescribed(c);
}

void CheckUniqueCodes(const std::vector<CompiledGame>& games, std::vector<std::string>& problems) {
    std::map<int, const CompiledGame*> seen;
    for (const CompiledGame& game : games) {
        const auto [it, added] = seen.emplace(game.code, &game);
        if (!added)
            problems.push_back(game.place.Text() + ": " + game.Label() + ": the code is also used at " +
                               it->second->place.Text());
    }
}

} // namespace

void CheckGames(const std::vector<CompiledGame>& games, std::vector<std::string>& problems) {
    CheckUniqueCodes(games, problems);
    using Check = std::function<void(Checker&)>;
    const Check checks[] = {CheckIdentity,  CheckCounts,    CheckZeros,  CheckBuilding,
                            CheckCardCodes, CheckDealTotal, CheckLayout, CheckFacts};
    for (const CompiledGame& game : games) {
        Checker checker(game, problems);
        for (const Check& check : checks)
            check(checker);
        CheckTexts(checker, problems);
    }
}

} // namespace cw::tools
