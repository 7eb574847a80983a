#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace cw::model {

// Slots of the current-game record by name; the record has 208 of them.
namespace MainGameSlot {
inline constexpr int Count = 208;
inline constexpr int FoundationLeft = 0;   // 17 slots
inline constexpr int FoundationTop = 17;   // 17 slots
inline constexpr int ReserveLeft = 34;     // 17 slots
inline constexpr int ReserveTop = 51;      // 17 slots
inline constexpr int StockGroupLeft = 68;  // 4 slots
inline constexpr int StockGroupTop = 72;   // 4 slots
inline constexpr int FanDownAfterFaceUp = 76;
inline constexpr int FanSidewaysAfterFaceUp = 77;
inline constexpr int FanDownAfterFaceDown = 78;
inline constexpr int FanSidewaysAfterFaceDown = 79;
inline constexpr int PreviewPlacement = 82;  // 1 while the chooser's preview is laid out
inline constexpr int FanSideGap = 84;
inline constexpr int FanReserveStep = 87;
inline constexpr int FanFixedSideways = 95;
inline constexpr int SerpentineColumnGap = 113;
inline constexpr int SerpentineRowGap = 114;
inline constexpr int SeparateCardsGap = 144;
// Anchor snapshot of the last placement: x, y less the scroll-bar position, y.
inline constexpr int StockSnapshotLeft = 145;             // 3 slots
inline constexpr int StockSnapshotScrolledTop = 149;      // 3 slots
inline constexpr int StockSnapshotTop = 153;              // 3 slots
inline constexpr int FoundationSnapshotLeft = 157;        // 16 slots
inline constexpr int FoundationSnapshotScrolledTop = 174; // 16 slots
inline constexpr int FoundationSnapshotTop = 191;         // 16 slots
inline constexpr int PassNumber = 85;      // the live value is PlayCounters::passNumber
inline constexpr int DealComplete = 100;   // 1 once a deal made in steps is complete
inline constexpr int StockPressed = 101;
inline constexpr int ScrollOffset = 102;
inline constexpr int OpeningPhase = 103;   // the live value is PlayCounters::openingCounter
inline constexpr int LowestExtent = 105;   // lowest screen extent of the table, for the scroll bar
inline constexpr int MissCounter = 111;    // the misses of the memory games
inline constexpr int SeriesGame = 121;     // the game of the series being played; 0 outside a series
inline constexpr int PlayState = 122;      // PlayState:: below
inline constexpr int DealRunning = 124;
inline constexpr int MoveFollowUp = 125;   // cleared after every executed move
inline constexpr int GameStarted = 128;    // -1 after the deal, 1 once the player has moved
inline constexpr int DealState1 = 130;     // 130-133: values some special deals leave for their game
inline constexpr int StateWord1 = 130;     // the game-specific flag (Draw used, first move done)
inline constexpr int StateWord2 = 131;
inline constexpr int MultiPlayerTurn = 135; // 0: one player; else the place of the next game's player
inline constexpr int HighlightCard = 138;
inline constexpr int HighlightPile = 139;
} // namespace MainGameSlot

// Values of MainGameSlot::PlayState.
namespace PlayState {
inline constexpr int Normal = 0;
inline constexpr int HintDisplay = 1;
inline constexpr int Demonstration = 3;
} // namespace PlayState

// The current-game record: numeric slots that several subsystems share for the game in play, the
// catalogue lines and the pile descriptions of the current game kind.
struct TMainGame {
    std::array<std::int16_t, MainGameSlot::Count> slots{};
    std::vector<std::string> catalogue;        // unscrambled catalogue lines, catalogue order
    std::vector<std::string> secondList;
    std::vector<std::string> pileDescriptions; // still scrambled lines of the current game kind
    // Kept beside the slots by the table layout: tableau anchors by 0-based pile index, the screen
    // width of the last placement (a serpentine row may depend on it) and this game's irregular-pile
    // offsets (7 tables of 13).
    std::array<std::int16_t, 40> tableauLeft{};
    std::array<std::int16_t, 40> tableauTop{};
    int layoutScreenWidth = 0;
    std::array<std::array<std::int8_t, 13>, 7> irregularOffsets{};

    int Slot(int index) const { return slots.at(static_cast<size_t>(index)); }
    void SetSlot(int index, int value) { slots.at(static_cast<size_t>(index)) = static_cast<std::int16_t>(value); }
};

} // namespace cw::model
