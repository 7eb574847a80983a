#pragma once

#include <span>
#include <string>
#include <string_view>

namespace cw::model {

// Rule table rows by name. A per-pile block is named by its first row; the value for pile n
// (counting from 0) is at first row + n.
namespace Row {
// Table shape and deck
inline constexpr int FoundationCount = 382;
inline constexpr int TableauCount = 383;
inline constexpr int ReserveCount = 384;
inline constexpr int SecondWasteCount = 385;
inline constexpr int DeckSize = 386;
inline constexpr int JokersIncluded = 46;
inline constexpr int JokerCount = 389;
inline constexpr int StrippedDeck = 49;
// Deal
inline constexpr int StockDealCount = 387;
inline constexpr int WasteDealCount = 388;
inline constexpr int SecondWasteDealCount = 470;
inline constexpr int SecondWasteDealCard = 367;
inline constexpr int TableauDealCount = 390;     // 40 rows
inline constexpr int TableauFaceUpCount = 430;   // 40 rows
inline constexpr int ReserveDealCount = 471;     // 16 rows
inline constexpr int ReserveFaceUpCount = 487;   // 16 rows
inline constexpr int StockFaceDown = 7;
inline constexpr int FoundationStartMode = 1;
inline constexpr int FoundationOneDealt = 13;
inline constexpr int FoundationDealCard = 103;   // 16 rows
inline constexpr int DealKind = 36;
inline constexpr int DealByColumns = 26;
inline constexpr int KingsToBottom = 33;
// Foundations and tableau building
inline constexpr int FoundationStartRank = 55;   // 16 rows
inline constexpr int FoundationDirection = 71;   // 16 rows
inline constexpr int FoundationBuildCode = 87;   // 16 rows
inline constexpr int TableauEmptyRule = 135;     // 40 rows
inline constexpr int TableauDirection = 175;     // 40 rows
inline constexpr int TableauBuildCode = 215;     // 40 rows
inline constexpr int TableauWrap = 255;          // 40 rows
inline constexpr int ReserveRule = 335;          // 16 rows
inline constexpr int GroupSequenceRule = 2;
inline constexpr int GroupSizeLimit = 14;
inline constexpr int FoundationCapacity = 34;
inline constexpr int TableauCapacity = 35;
inline constexpr int StockFirstRule = 37;
inline constexpr int FoundationSuitPattern = 51;
inline constexpr int GridColumns = 30;
inline constexpr int SpecialGameCode = 54;
inline constexpr int SpecialRules = 41;
// Stock, waste and redeal
inline constexpr int StockClickMode = 11;
inline constexpr int TurnCount = 24;
inline constexpr int StockDealsOnClick = 10;
inline constexpr int StockDealsToTableau = 295;  // 40 rows
inline constexpr int StockDealsToReserves = 351; // 16 rows
inline constexpr int DealCount = 16;
inline constexpr int RedealMode = 17;
inline constexpr int WasteNoAutoplay = 8;
inline constexpr int SecondWasteFaceDown = 9;
inline constexpr int WasteTurnRule = 18;
inline constexpr int FoundationMove = 19;
inline constexpr int AutoFillMode = 25;
inline constexpr int FoundationSorted = 32;
inline constexpr int AutoplayFoundationLimit = 22;
// Play aids and game flow
inline constexpr int AutoplayAvailable = 20;
inline constexpr int TutorAvailable = 47;
inline constexpr int NoBookmarks = 23;
inline constexpr int AutoFaceUp = 44;
inline constexpr int TableauToFoundationFirst = 42;
inline constexpr int AutoFillTableau = 43;
inline constexpr int TargetScore = 53;
inline constexpr int PuzzleTarget = 52;
inline constexpr int StockScoreFactor = 48;
inline constexpr int GridRows = 27;
inline constexpr int GridCols = 28;
// Layout and drawing
inline constexpr int TableauFan = 3;
inline constexpr int FoundationFan = 4;
inline constexpr int ReserveFan = 5;
inline constexpr int LayoutGroups = 6;
inline constexpr int SerpentineRowLength = 45;
inline constexpr int FoundationFullCount = 119;  // 16 rows
inline constexpr int ReserveDrawMode = 15;
inline constexpr int StockLayoutPattern = 370;
inline constexpr int StockLayoutRow = 371;
inline constexpr int FoundationLayoutPattern = 372;
inline constexpr int FoundationLayoutRow = 373;
inline constexpr int TableauLayoutPattern = 374;
inline constexpr int TableauLayoutRow = 375;
inline constexpr int TableauRows = 376;
inline constexpr int ReserveLayoutPattern = 377;
inline constexpr int ReserveLayoutRow = 378;
inline constexpr int SecondWasteLayoutPattern = 379;
inline constexpr int SecondWasteLayoutRow = 380;
inline constexpr int StockPileCount = 381;
inline constexpr int ScreenClass = 40;
inline constexpr int SuitsInPlay = 50;
// Descriptions and catalogue facts
inline constexpr int FoundationBuildText = 503;
inline constexpr int TableauBuildText = 504;
inline constexpr int WizardStockPage = 506;
inline constexpr int WizardRedealPage = 507;
inline constexpr int WizardEmptyTableauPage = 508;
inline constexpr int WizardTableauDirectionPage = 509;
inline constexpr int WizardTableauMethodPage = 510;
inline constexpr int WizardFoundationDirectionPage = 511;
inline constexpr int WizardFoundationMethodPage = 512;
inline constexpr int GameTime = 513;
inline constexpr int RulesDifficulty = 514;
inline constexpr int SkillLevel = 515;
inline constexpr int WinChance = 516;
inline constexpr int TestGamesWon = 517;
inline constexpr int TestGamesPlayed = 518;

inline constexpr int First = 1;
inline constexpr int Last = 518;
} // namespace Row

// A named row or block of rows.
struct RowInfo {
    int first;
    int count; // 1 for a single row, 16 or 40 for a per-pile block
    std::string_view name;
};

// Every named row, in row order.
std::span<const RowInfo> NamedRows();
// The named row or block that holds this row, if any.
const RowInfo* FindRowInfo(int row);
// The row with this name, "Name" for a single row or "Name[n]" (n from 1) within a block.
int RowByName(std::string_view name);
// "Name" or "Name[n]" for a row.
std::string RowLabel(int row);

// Building methods shared by foundations and tableau.
namespace BuildCode {
inline constexpr int InSuit = 0;
inline constexpr int SameColour = 1;
inline constexpr int AnySuit = 2;
inline constexpr int AlternateColours = 3;
inline constexpr int NoBuilding = 4;
inline constexpr int AnySuitButOwn = 21;
// Foundation codes of our own, above every numbered rule: the foundation takes nothing but a complete
// run, King down to Ace, lifted whole from a tableau pile onto it while it is empty, and gives nothing
// back (the Spider games).
inline constexpr int CompleteSuit = 200;        // one suit, as SuitsInPlay shows the suits
inline constexpr int CompleteAlternating = 201; // alternating colours
inline constexpr bool TakesCompleteRuns(int code) {
    return code == CompleteSuit || code == CompleteAlternating;
}
// Golf's foundation: one rank up or down whatever the suit, never between King and Ace, and nothing
// on a King.
inline constexpr int OneApartKingStops = 202;
// The foundation codes of our own, which the numbered range does not hold.
inline constexpr bool IsOwnFoundationCode(int code) {
    return TakesCompleteRuns(code) || code == OneApartKingStops;
}
} // namespace BuildCode

namespace Direction {
inline constexpr int Down = 0;
inline constexpr int Up = 1;
inline constexpr int UpOrDown = 2;
} // namespace Direction

} // namespace cw::model
