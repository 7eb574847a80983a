#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/installed_files.h"
#include "engine/stock.h"
#include "engine/win_loss.h"
#include "model/catalogue.h"
#include "model/deal.h"
#include "model/foundation_judge.h"
#include "model/game_number.h"
#include "model/rule_rows.h"
#include "model/rule_table_loading.h"

// Each row states a game kind as its published source tells it, written from that source and not
// from our rows, so that a row drifting from the published game is caught. CHECKED.md in the
// catalogue source names the source of every row.
namespace cw {
namespace {

namespace Row = model::Row;

constexpr int AnyRank = -1;
constexpr int Free = -5; // free cells plus empty columns plus one
constexpr int AnyRun = -1;
constexpr int NoRuns = 0; // nothing is built, so no run can form
constexpr int WholeColumn = -13;
constexpr int Unlimited = -1;
constexpr int Varies =
    -99; // cards put out in the deal, and so the stock or a column, differ from deal to deal
constexpr int FromWasteOnly = 87;           // a space takes only the waste card
constexpr int NotFromTableauOrReserve = 19; // any card turned from the stock
constexpr int PostsThenWaste = 96; // a space takes a reserve card while any is left, then the waste card
constexpr int PlacedToStay = 67;   // a space takes a card from outside the tableau, which then stays there

struct Published {
    int code;
    int decks;
    std::vector<int> tableauCards;
    std::vector<int> tableauFaceDown;
    int reserveCards;
    int foundationsDealt;
    int dealtFoundationRank; // AnyRank: a different card each deal
    int stock;               // stock and waste together after the deal
    int foundationBuild;
    int tableauBuild;
    int spaceTakes; // AnyRank, a rank, or 0: never filled by the player
    int runLimit;   // 1: one card at a time; AnyRun; Free; WholeColumn; NoRuns
    int passes;     // passes through the stock; Unlimited
    bool foundationGivesBack;
    bool spaceFilledFromWaste;
};

std::vector<int> Same(int piles, int cards) {
    return std::vector<int>(static_cast<size_t>(piles), cards);
}

constexpr int InSuit = 0;
constexpr int SameColour = 1;
constexpr int AnySuit = 2;
constexpr int Alternate = 3;
constexpr int NoBuilding = 4;
constexpr int CompleteSuit = model::BuildCode::CompleteSuit;
constexpr int CompleteAlternating = model::BuildCode::CompleteAlternating;
constexpr int AnySuitButOwn = 21;
constexpr int Discards = -2;      // no foundation is built on: the cards a pairing removes are discarded
constexpr int NoFoundations = -3; // won once the stock is used up
constexpr int FoursOfARank = 173; // four cards of a rank, then the next rank
constexpr int OneUpOrDownRoundTheCorner = 68; // any suit, a King and an Ace adjoin
constexpr int UpByTwosInSuit = 106;
constexpr int DownByTwosInSuit = 25;     // two apart in suit, the way the column's direction says
constexpr int ByTwosRoundTheCorner = 61; // up by twos in suit, a 2 on a King and an Ace on a Queen
constexpr int OneApartKingStops = model::BuildCode::OneApartKingStops;
constexpr int BelowHigherOfSuit = 22; // a card leaves while a higher one of its suit, or its Ace, tops a pile
constexpr int SpacesOnly = 69;        // only an empty pile takes a card, any card

const std::vector<Published>& Table() {
    static const std::vector<Published> table = {
        // clang-format off
        // Forty Thieves family (PySolFC fortythieves.py)
        {14, 2, Same(10, 4), Same(10, 0), 0, 0, 0, 64, InSuit, InSuit, AnyRank, 1, 1, false, false},
        {19, 2, Same(8, 5), Same(8, 0), 0, 0, 0, 64, InSuit, InSuit, AnyRank, 1, 2, false, false},
        {23, 2, Same(7, 7), Same(7, 3), 0, 0, 0, 55, InSuit, InSuit, 13, AnyRun, 1, false, false},
        {24, 2, Same(10, 4), Same(10, 0), 0, 0, 0, 64, InSuit, Alternate, AnyRank, 1, 1, false, false},
        {25, 2, Same(13, 4), Same(13, 0), 0, 0, 0, 52, InSuit, InSuit, AnyRank, 1, 1, false, false},
        {31, 2, Same(8, 1), Same(8, 0), 0, 8, 1, 88, Alternate, Alternate, AnyRank, 1, 2, false, true},
        {41, 2, Same(10, 4), Same(10, 3), 0, 0, 0, 64, InSuit, Alternate, AnyRank, 1, 1, true, false},
        {48, 2, Same(8, 1), Same(8, 0), 0, 8, 1, 88, Alternate, Alternate, AnyRank, AnyRun, 1, false, false},
        {21, 2, Same(10, 4), Same(10, 3), 0, 0, 0, 64, InSuit, Alternate, AnyRank, AnyRun, 1, false, false},
        {29, 2, Same(12, 1), Same(12, 0), 0, 0, 0, 92, InSuit, InSuit, AnyRank, AnyRun, 1, false, true},
        {59, 2, Same(10, 3), Same(10, 1), 0, 0, 0, 74, InSuit, AnySuitButOwn, AnyRank, 1, 1, false, false},
        // Klondike family (PySolFC klondike.py)
        {0, 1, {1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6}, 0, 0, 0, 24, InSuit, Alternate, 13, AnyRun, Unlimited, true, false},
        {176, 1, {1, 2, 3, 4, 5, 6, 7}, Same(7, 0), 0, 0, 0, 24, InSuit, SameColour, AnyRank, AnyRun, 1, true, false},
        {86, 1, Same(6, 3), Same(6, 0), 0, 4, 1, 30, InSuit, Alternate, AnyRank, 1, 2, false, false},
        // FreeCell family (PySolFC freecell.py; Seahaven Towers as CHECKED.md names)
        {1, 1, {7, 7, 7, 7, 6, 6, 6, 6}, Same(8, 0), 0, 0, 0, 0, InSuit, Alternate, AnyRank, Free, 1, false, false},
        {28, 1, {7, 7, 7, 7, 6, 6, 6, 6}, Same(8, 0), 0, 0, 0, 0, InSuit, InSuit, AnyRank, Free, 1, false, false},
        {30, 1, Same(10, 5), Same(10, 0), 2, 0, 0, 0, InSuit, InSuit, 13, Free, 1, false, false},
        {56, 1, Same(8, 6), Same(8, 0), 4, 0, 0, 0, InSuit, Alternate, 13, Free, 1, false, false},
        {69, 1, {1, 2, 3, 4, 5, 6, 7, 8, 8, 8}, Same(10, 0), 0, 0, 0, 0, InSuit, Alternate, 13, Free, 1, false, false},
        // Canfield: a whole column or its top card moves
        {11, 1, Same(4, 1), Same(4, 0), 13, 1, AnyRank, 34, InSuit, Alternate, AnyRank, WholeColumn, Unlimited, false, false},
        // Canfield family, more (PySolFC canfield.py; American Toad as Wikipedia "American Toad (card
        // game)"; Storehouse's tableau as Solitaire Till Dawn's rules)
        {2, 1, Same(3, 1), Same(3, 0), 12, 1, AnyRank, 36, InSuit, AnySuit, AnyRank, WholeColumn, 1, false, false},
        {3, 2, Same(8, 1), Same(8, 0), 20, 1, AnyRank, 75, InSuit, InSuit, AnyRank, WholeColumn, 2, false, false},
        {7, 1, Same(8, 1), Same(8, 0), 13, 1, AnyRank, 30, InSuit, InSuit, AnyRank, 1, 3, false, false},
        {12, 1, Same(4, 1), Same(4, 0), 13, 4, 1, 31, InSuit, InSuit, AnyRank, 1, 2, false, false},
        {32, 1, Same(4, 1), Same(4, 0), 13, 1, AnyRank, 34, InSuit, Alternate, AnyRank, WholeColumn, Unlimited, false, false},
        {114, 1, Same(4, 1), Same(4, 0), 13, 4, 2, 31, InSuit, InSuit, AnyRank, WholeColumn, 3, false, false},
        {143, 1, Same(4, 1), Same(4, 0), 13, 1, AnyRank, 34, InSuit, AnySuit, AnyRank, WholeColumn, 1, false, false},
        {4, 2, Same(5, 1), Same(5, 0), 13, 8, 1, 78, InSuit, Alternate, AnyRank, WholeColumn, 3, false, false},
        {15, 1, Same(7, 4), Same(7, 2), 11, 0, 0, 13, InSuit, Alternate, 13, AnyRun, 2, false, false},
        {16, 1, Same(7, 4), Same(7, 2), 7, 0, 0, 17, InSuit, Alternate, 13, AnyRun, 1, false, false},
        {17, 1, Same(4, 1), Same(4, 0), 13, 0, 0, 35, InSuit, Alternate, 7, AnyRun, Unlimited, false, false},
        {9, 1, Same(8, 1), Same(8, 0), 10, 0, 0, 34, InSuit, Alternate, PostsThenWaste, AnyRun, 1, false, false},
        {10, 1, Same(4, 1), Same(4, 0), 10, 0, 0, 38, InSuit, Alternate, PostsThenWaste, AnyRun, 1, false, false},
        {98, 1, Same(5, 1), Same(5, 0), 0, 0, 0, 47, InSuit, AnySuit, AnyRank, 1, 1, false, false},
        // Forty Thieves family, the games checked before without a row (PySolFC fortythieves.py)
        {20, 2, Same(10, 4), Same(10, 2), 0, 0, 0, 64, InSuit, Alternate, AnyRank, AnyRun, 1, false, false},
        {22, 2, Same(9, 4), Same(9, 0), 0, 0, 0, 68, InSuit, Alternate, AnyRank, 1, 1, false, false},
        {26, 2, Same(12, 1), Same(12, 0), 0, 0, 0, 92, InSuit, InSuit, AnyRank, 1, 1, false, false},
        {27, 2, Same(10, 1), Same(10, 0), 0, 8, 2, 86, InSuit, InSuit, AnyRank, 1, 1, false, false},
        {34, 2, Same(5, 1), Same(5, 0), 0, 0, 0, 99, InSuit, AnySuit, AnyRank, AnyRun, 1, false, false},
        {35, 1, Same(4, 1), Same(4, 0), 0, 0, 0, 48, InSuit, AnySuit, AnyRank, AnyRun, 1, false, false},
        {39, 2, Same(12, 3), Same(12, 0), 0, 0, 0, 68, InSuit, InSuit, AnyRank, 1, 1, false, true},
        {40, 2, Same(12, 3), Same(12, 0), 0, 0, 0, 68, InSuit, InSuit, AnyRank, 1, 1, false, false},
        {42, 2, Same(10, 4), Same(10, 0), 0, 8, 1, 56, InSuit, InSuit, AnyRank, 1, 1, false, false},
        {46, 2, Same(10, 4), Same(10, 0), 0, 0, 0, 64, InSuit, InSuit, AnyRank, AnyRun, 1, false, false},
        {52, 2, Same(10, 5), Same(10, 0), 0, 0, 0, 54, InSuit, InSuit, AnyRank, 1, 1, false, false},
        {240, 2, Same(12, 4), Same(12, 0), 0, 0, 0, 56, InSuit, InSuit, AnyRank, AnyRun, 1, false, false},
        {43, 1, Same(12, 1), Same(12, 0), 0, 4, 1, 36, InSuit, InSuit, AnyRank, 1, 1, false, true},
        {45, 2, Same(10, 4), Same(10, 0), 3, 0, 0, 61, InSuit, InSuit, AnyRank, 1, 1, false, false},
        // Lucas (solitaireforever.com "Lucas")
        {33, 2, Same(13, 3), Same(13, 0), 0, 8, 1, 57, InSuit, InSuit, AnyRank, 1, 1, false, false},
        // Sixty Thieves (Sol, T. Bohnen, forty_thieves.lua)
        {49, 3, Same(12, 5), Same(12, 0), 0, 0, 0, 96, InSuit, InSuit, AnyRank, 1, 1, false, false},
        // Forty Thieves family, more (PySolFC diplomat.py)
        {36, 2, Same(8, 4), Same(8, 0), 0, 0, 0, 72, InSuit, AnySuit, AnyRank, 1, 1, false, false},
        {38, 2, Same(8, 4), Same(8, 0), 0, 0, 0, 72, InSuit, AnySuit, AnyRank, AnyRun, 1, false, false},
        {37, 2, Same(8, 1), Same(8, 0), 0, 0, 0, 96, InSuit, AnySuit, AnyRank, 1, 1, false, true},
        {44, 2, Same(8, 4), Same(8, 0), 0, 0, 0, 72, InSuit, AnySuit, AnyRank, 1, 3, false, false},
        {47, 2, Same(8, 3), Same(8, 0), 0, Varies, 1, Varies, InSuit, AnySuit, AnyRank, AnyRun, 1, false, false},
        {103, 2, Same(8, 4), Same(8, 3), 0, 0, 0, 72, InSuit, AnySuit, AnyRank, AnyRun, 1, false, false},
        // Napoleon's Shoulder (solitaire.gg's rules, Scalataire)
        {51, 2, Same(12, 4), Same(12, 0), 0, 0, 0, 56, InSuit, AnySuit, FromWasteOnly, 1, 1, false, false},
        // Klondike family, the games checked before without a row (PySolFC klondike.py, harp.py)
        {73, 1, {1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6}, 0, 0, 0, 24, InSuit, Alternate, 13, AnyRun, Unlimited, true, false},
        {93, 1, {1, 2, 3, 4, 5, 6, 7}, Same(7, 0), 0, 0, 0, 24, InSuit, Alternate, 13, AnyRun, Unlimited, true, false},
        {76, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 0, 0, 0, 59, InSuit, Alternate, 13, AnyRun, 2, true, false},
        {79, 1, {7, 6, 5, 4, 3, 2, 1}, {6, 5, 4, 3, 2, 1, 0}, 0, 0, 0, 24, InSuit, Alternate, 13, AnyRun, Unlimited, true, false},
        {77, 1, Same(10, 3), Same(10, 2), 0, 0, 0, 22, InSuit, Alternate, AnyRank, AnyRun, 1, false, false},
        {78, 1, Same(7, 3), Same(7, 2), 0, 0, 0, 31, InSuit, Alternate, AnyRank, AnyRun, 1, true, false},
        {83, 1, Same(6, 1), Same(6, 0), 0, 0, 0, 46, InSuit, Alternate, AnyRank, AnyRun, 1, true, false},
        {82, 1, Same(6, 3), Same(6, 2), 0, 4, 1, 30, InSuit, Alternate, AnyRank, AnyRun, 2, true, false},
        {102, 1, Same(7, 3), Same(7, 2), 0, 0, 0, 31, InSuit, Alternate, AnyRank, AnyRun, 1, true, false},
        {84, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, 0, 0, 49, InSuit, Alternate, 13, AnyRun, 1, true, false},
        {88, 1, Same(6, 6), {0, 1, 2, 3, 4, 5}, 0, 0, 0, 16, InSuit, Alternate, 13, AnyRun, 1, true, false},
        {95, 1, Same(7, 4), Same(7, 2), 0, 0, 0, 24, InSuit, Alternate, 13, AnyRun, Unlimited, true, false},
        {99, 1, {1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6}, 0, 0, 0, 24, InSuit, InSuit, 13, AnyRun, Unlimited, true, false},
        {100, 1, {1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6}, 0, 0, 0, 24, InSuit, Alternate, 1, AnyRun, 1, true, false},
        {90, 1, Same(10, 4), Same(10, 0), 0, 0, 0, 12, InSuit, InSuit, AnyRank, AnyRun, Unlimited, false, false},
        {91, 1, Same(10, 4), Same(10, 0), 0, 4, 1, 8, InSuit, InSuit, AnyRank, AnyRun, Unlimited, false, false},
        {92, 1, Same(7, 4), Same(7, 0), 0, 4, 1, 20, InSuit, InSuit, AnyRank, AnyRun, Unlimited, false, false},
        // Double Trigon (Sol, T. Bohnen, klondike.lua)
        {101, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 0, 0, 0, 59, InSuit, InSuit, 13, AnyRun, Unlimited, true, false},
        // Duchess (solitairewhizz.com "Duchess"; Aisleriot's "Glenwood")
        {6, 1, Same(4, 1), Same(4, 0), 12, 0, 0, 36, InSuit, Alternate, PostsThenWaste, WholeColumn, 2, false, false},
        // Klondike family, more (PySolFC harp.py)
        {94, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 0, 0, 0, 59, InSuit, Alternate, 13, AnyRun, Unlimited, true, false},
        {75, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 0, 0, 0, 65, InSuit, Alternate, 13, AnyRun, Unlimited, true, false},
        {80, 2, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, 0, 0, 0, 49, InSuit, Alternate, AnyRank, AnyRun, 1, true, false},
        {81, 2, {1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6}, 0, 0, 0, 76, InSuit, Alternate, AnyRank, AnyRun, 2, true, false},
        {96, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, Same(10, 0), 0, 0, 0, 49, InSuit, AnySuit, AnyRank, AnyRun, 2, true, false},
        {97, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, Same(10, 0), 0, 0, 0, 49, InSuit, InSuit, AnyRank, AnyRun, 3, true, false},
        // FreeCell family, more (PySolFC freecell.py and bakersgame.py; KingCell as politaire.com
        // tells it; Pitchfork as Pretty Good Solitaire's help tells it)
        {53, 1, {7, 7, 7, 7, 6, 6, 6, 6}, Same(8, 0), 0, 0, 0, 0, InSuit, Alternate, AnyRank, AnyRun, 1, false, false},
        {54, 1, Same(8, 6), Same(8, 0), 4, 0, 0, 0, InSuit, InSuit, 13, Free, 1, false, false},
        {58, 1, Same(10, 5), Same(10, 0), 2, 0, 0, 0, InSuit, InSuit, 13, AnyRun, 1, false, false},
        {64, 3, Same(13, 12), Same(13, 0), 0, 0, 0, 0, InSuit, Alternate, AnyRank, Free, 1, false, false},
        {67, 1, {8, 8, 8, 7, 7, 7, 7}, Same(7, 0), 0, 0, 0, 0, InSuit, Alternate, AnyRank, Free, 1, false, false},
        {68, 1, {8, 8, 8, 7, 7, 7, 7}, Same(7, 0), 0, 0, 0, 0, InSuit, Alternate, AnyRank, Free, 1, false, false},
        {70, 1, {8, 8, 4, 2, 0, 2, 4, 8, 8}, Same(9, 0), 7, 1, AnyRank, 0, InSuit, Alternate, AnyRank, 1, 1, false, false},
        {71, 1, {7, 7, 7, 7, 6, 6, 6, 6}, Same(8, 0), 0, 0, 0, 0, InSuit, AnySuit, 13, Free, 1, false, false},
        // Spider family (PySolFC spider.py; Spider's columns of six first, as Wikipedia "Spider
        // (solitaire)" deals them; Wasp's deal as Wikipedia "Scorpion (solitaire)")
        {18, 2, {6, 6, 6, 6, 5, 5, 5, 5, 5, 5}, {5, 5, 5, 5, 4, 4, 4, 4, 4, 4}, 0, 0, 0, 50, CompleteSuit, AnySuit, AnyRank, AnyRun, 1, false, false},
        {129, 2, {6, 6, 6, 6, 5, 5, 5, 5, 5, 5}, {5, 5, 5, 5, 4, 4, 4, 4, 4, 4}, 0, 0, 0, 50, CompleteSuit, AnySuit, AnyRank, AnyRun, 1, false, false},
        {130, 2, {6, 6, 6, 6, 5, 5, 5, 5, 5, 5}, {5, 5, 5, 5, 4, 4, 4, 4, 4, 4}, 0, 0, 0, 50, CompleteSuit, AnySuit, AnyRank, AnyRun, 1, false, false},
        {134, 2, {6, 6, 6, 6, 5, 5, 5, 5, 5, 5}, {5, 5, 5, 5, 4, 4, 4, 4, 4, 4}, 0, 0, 0, 50, CompleteSuit, AnySuit, AnyRank, AnyRun, 1, false, false},
        {141, 2, {6, 6, 6, 6, 5, 5, 5, 5, 5, 5}, {5, 5, 5, 5, 4, 4, 4, 4, 4, 4}, 0, 0, 0, 50, CompleteSuit, AnySuit, AnyRank, AnyRun, 1, false, false},
        {153, 2, {6, 6, 6, 6, 5, 5, 5, 5, 5, 5}, {5, 5, 5, 5, 4, 4, 4, 4, 4, 4}, 0, 0, 0, 50, CompleteSuit, AnySuit, AnyRank, AnyRun, 1, false, false},
        {146, 3, Same(13, 6), Same(13, 5), 0, 0, 0, 78, CompleteSuit, AnySuit, AnyRank, AnyRun, 1, false, false},
        {147, 2, Same(10, 5), Same(10, 0), 0, 0, 0, 54, InSuit, AnySuit, AnyRank, AnyRun, 1, false, false},
        {140, 2, Same(13, 8), Same(13, 0), 0, 0, 0, 0, CompleteSuit, AnySuit, AnyRank, AnyRun, 1, false, false},
        {131, 1, {1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6}, 0, 0, 0, 24, CompleteSuit, AnySuit, AnyRank, AnyRun, 1, false, false},
        {132, 1, {1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6}, 0, 0, 0, 24, CompleteSuit, AnySuit, AnyRank, AnyRun, 1, false, false},
        {133, 1, Same(7, 3), Same(7, 2), 0, 0, 0, 31, CompleteSuit, AnySuit, AnyRank, AnyRun, 1, false, false},
        {135, 1, {1, 2, 3, 4, 5, 6, 7}, Same(7, 0), 0, 0, 0, 24, InSuit, AnySuit, 13, AnyRun, 1, false, false},
        {139, 1, {8, 8, 8, 7, 6, 5, 4, 3, 2, 1}, Same(10, 0), 0, 0, 0, 0, CompleteSuit, AnySuit, AnyRank, AnyRun, 1, false, false},
        {145, 1, {4, 4, 4, 3, 3, 3, 3}, Same(7, 0), 0, 0, 0, 28, CompleteSuit, AnySuit, AnyRank, AnyRun, 1, false, false},
        {152, 1, Same(5, 1), Same(5, 0), 2, 0, 0, 45, CompleteSuit, AnySuit, AnyRank, AnyRun, 1, false, false},
        {136, 1, Same(7, 7), {3, 3, 3, 3, 0, 0, 0}, 0, 0, 0, 3, CompleteSuit, InSuit, 13, AnyRun, 1, false, false},
        {137, 1, Same(7, 7), {3, 3, 3, 0, 0, 0, 0}, 0, 0, 0, 3, CompleteSuit, InSuit, 13, AnyRun, 1, false, false},
        {138, 1, Same(7, 7), {3, 3, 3, 3, 0, 0, 0}, 0, 0, 0, 3, CompleteSuit, InSuit, AnyRank, AnyRun, 1, false, false},
        {142, 1, Same(10, 5), {0, 0, 0, 0, 0, 0, 0, 3, 3, 3}, 2, 0, 0, 0, CompleteSuit, InSuit, 13, AnyRun, 1, false, false},
        {151, 1, Same(10, 5), {0, 0, 0, 0, 0, 0, 0, 3, 3, 3}, 2, 0, 0, 0, CompleteAlternating, Alternate, 13, AnyRun, 1, false, false},
        {149, 2, {11, 11, 11, 11, 10, 10, 10, 10, 10, 10}, {4, 4, 4, 4, 4, 0, 0, 0, 0, 0}, 0, 0, 0, 0, CompleteSuit, InSuit, 13, AnyRun, 1, false, false},
        // Simple games (PySolFC pileon.py): one foundation begun by the first card of the pack
        {126, 1, Same(4, 0), Same(4, 0), 0, 1, AnyRank, 51, FoursOfARank, AnySuit, AnyRank, 1, 1, false, false},
        // One deck (Hoffman's Corners)
        {161, 1, Same(5, 1), Same(5, 0), 0, 4, AnyRank, 43, InSuit, NoBuilding, 0, NoRuns, 3, false, true},
        // Yukon family (PySolFC yukon.py; Double Yukon's deal as fsolitaire.com tells it)
        {308, 1, {1, 6, 7, 8, 9, 10, 11}, {0, 1, 2, 3, 4, 5, 6}, 0, 0, 0, 0, InSuit, Alternate, 13, AnyRun, 1, false, false},
        {210, 1, {1, 6, 7, 8, 9, 10, 11}, {0, 1, 2, 3, 4, 5, 6}, 0, 0, 0, 0, InSuit, InSuit, 13, AnyRun, 1, false, false},
        {113, 1, {1, 6, 7, 8, 9, 10, 11}, {0, 1, 2, 3, 4, 5, 6}, 0, 0, 0, 0, InSuit, InSuit, 13, AnyRun, 1, false, false},
        {315, 1, {1, 6, 7, 8, 9, 10, 11}, {0, 1, 2, 3, 4, 5, 6}, 0, 0, 0, 0, InSuit, Alternate, 13, AnyRun, 1, false, false},
        {314, 1, {1, 6, 7, 8, 9, 10, 11}, {0, 1, 2, 3, 4, 5, 6}, 0, 0, 0, 0, InSuit, Alternate, 13, AnyRun, 1, false, false},
        {309, 1, {6, 8, 8, 8, 8, 8, 6}, Same(7, 3), 0, 0, 0, 0, InSuit, InSuit, 13, AnyRun, 1, false, false},
        {317, 1, {7, 7, 7, 7, 6, 6, 6, 6}, {0, 0, 0, 0, 4, 4, 4, 4}, 0, 0, 0, 0, InSuit, InSuit, 13, AnyRun, 1, false, false},
        {318, 1, {5, 6, 7, 7, 8, 9, 10}, {0, 1, 2, 3, 4, 5, 6}, 0, 0, 0, 0, InSuit, InSuit, AnyRank, AnyRun, 1, false, false},
        {105, 1, Same(7, 4), Same(7, 0), 0, 0, 0, 24, InSuit, InSuit, 13, AnyRun, 1, false, false},
        {316, 1, Same(7, 4), Same(7, 0), 0, 0, 0, 24, InSuit, InSuit, AnyRank, AnyRun, 1, false, false},
        // Tasmanian Patience as Wikipedia's Australian Patience tells it (PySolFC turns three at a time)
        {319, 1, Same(7, 4), Same(7, 0), 0, 0, 0, 24, InSuit, InSuit, 13, AnyRun, Unlimited, false, false},
        {311, 2, {5, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0, 0, 0, 0, InSuit, Alternate, 13, AnyRun, 1, false, false},
        {313, 2, {5, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0, 0, 0, 0, InSuit, InSuit, 13, AnyRun, 1, false, false},
        // Ten Across: only a finished suit, King down to Ace, goes to a foundation
        {320, 1, Same(10, 5), {0, 1, 2, 3, 4, 4, 3, 2, 1, 0}, 2, 0, 0, 0, model::BuildCode::CompleteSuit, InSuit, 13, AnyRun, 1, false, false},
        // Baker's Dozen family (Wikipedia "Baker's Dozen (solitaire)" and "Bisley (card game)", PySolFC
        // bakersdozen.py; Spanish Patience as dogmelon.com.au; Fifteen as "The Fifteen" of the old books)
        {238, 1, Same(13, 4), Same(13, 0), 0, 0, 0, 0, InSuit, AnySuit, 0, 1, 1, false, false},
        {241, 1, Same(13, 4), Same(13, 3), 0, 0, 0, 0, InSuit, Alternate, AnyRank, AnyRun, 1, false, false},
        {242, 1, Same(12, 4), Same(12, 2), 0, 4, 1, 0, InSuit, Alternate, 86 /* any single card */, AnyRun, 1, false, false},
        {244, 1, Same(10, 5), Same(10, 0), 0, 2, 1, 0, InSuit, AnySuit, 0, 1, 1, false, false},
        {248, 1, Same(13, 4), Same(13, 0), 0, 0, 0, 0, InSuit, AnySuit, 13, 1, 1, false, false},
        {243, 1, Same(13, 4), Same(13, 0), 0, 0, 0, 0, InSuit, AnySuit, AnyRank, 1, 1, false, false},
        {246, 1, {3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4}, Same(13, 0), 0, 4, 1, 0, InSuit, InSuit, 0, 1, 1, false, false},
        {253, 2, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 6}, Same(15, 0), 0, 0, 0, 0, InSuit, InSuit, 0, 1, 1, false, false},
        // Cruel and its redealing relatives (PySolFC bakersdozen.py and capricieuse.py)
        {245, 1, Same(12, 4), Same(12, 0), 0, 4, 1, 0, InSuit, InSuit, 0, 1, Unlimited, false, false},
        {247, 1, Same(12, 4), Same(12, 0), 0, 4, 13, 0, InSuit, Alternate, AnyRank, 1, 2, false, false},
        {249, 1, Same(12, 4), Same(12, 0), 0, 4, 1, 0, InSuit, InSuit, 0, AnyRun, 3, false, false},
        {250, 1, Same(12, 4), Same(12, 0), 0, 4, 1, 0, InSuit, InSuit, AnyRank, 1, 3, false, false},
        {251, 2, Same(12, 8), Same(12, 0), 0, 8, AnyRank, 0, InSuit, InSuit, AnyRank, 1, 3, false, false},
        // Fan family (PySolFC fan.py, bristol.py and their rules pages)
        {225, 1, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1}, Same(18, 0), 0, 0, 0, 0, InSuit, AnySuit, 0, 1, 1, false, false},
        {226, 1, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1}, Same(18, 0), 0, 0, 0, 0, Alternate, AnySuit, 0, 1, 1, false, false},
        // La Belle Lucie: two redeals that gather and re-deal the fans
        {74, 1, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1}, Same(18, 0), 0, 0, 0, 0, InSuit, InSuit, 0, 1, 3, false, false},
        {227, 1, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1}, Same(18, 0), 0, 0, 0, 0, InSuit, AnySuit, 0, 1, 3, false, false},
        {224, 1, Same(16, 3), Same(16, 0), 0, 4, 1, 0, InSuit, InSuit, 0, 1, 3, false, false},
        // Fascination Fan: two cards face down under the top card of each fan, six redeals
        {223, 1, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1}, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0}, 0, 0, 0, 0, InSuit, Alternate, 0, 1, 7, false, false},
        {233, 1, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1}, Same(18, 0), 0, 0, 0, 0, InSuit, InSuit, 13, 1, 1, false, false},
        {234, 1, Same(16, 3), Same(16, 0), 0, 4, 1, 0, InSuit, Alternate, 13, 1, 1, false, false},
        // Clover Leaf: a space takes an Ace or a King, which this table cannot state (see CODES.md)
        {232, 1, Same(16, 3), Same(16, 0), 0, 4, AnyRank, 0, InSuit, InSuit, 0, 1, 1, false, false},
        {230, 2, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2}, Same(35, 0), 0, 0, 0, 0, InSuit, InSuit, 0, 1, 1, false, false},
        {231, 2, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2}, Same(35, 0), 0, 0, 0, 0, InSuit, InSuit, 0, 1, 1, false, false},
        // Bristol's three waste piles are reserves here
        {236, 1, Same(8, 3), Same(8, 0), 3, 0, 0, 25, AnySuit, AnySuit, 0, 1, 1, false, false},
        {228, 1, Same(8, 3), Same(8, 0), 3, 1, 1, 24, AnySuit, AnySuit, 0, 1, 1, false, false},
        // Beleaguered Castle family (PySolFC beleagueredcastle.py; Wikipedia "Beleaguered Castle")
        {285, 1, Same(8, 6), Same(8, 0), 0, 4, 1, 0, InSuit, AnySuit, AnyRank, 1, 1, false, false},
        {296, 1, Same(8, 6), Same(8, 0), 0, 4, 1, 0, InSuit, AnySuit, AnyRank, 1, 1, false, false},
        {287, 1, {7, 7, 7, 7, 6, 6, 6, 6}, Same(8, 0), 0, 0, 0, 0, InSuit, AnySuit, AnyRank, 1, 1, false, false},
        {292, 1, {7, 7, 7, 7, 6, 6, 6, 6}, Same(8, 0), 0, 0, 0, 0, InSuit, AnySuit, AnyRank, 1, 1, false, false},
        {293, 1, {7, 7, 7, 7, 6, 6, 6, 6}, Same(8, 0), 0, 0, 0, 0, InSuit, AnySuit, AnyRank, 1, 1, false, false},
        {288, 1, {6, 6, 5, 5, 5, 5, 5, 5, 5, 5}, Same(10, 0), 0, 0, 0, 0, InSuit, InSuit, AnyRank, 1, 1, false, false},
        {289, 1, {6, 6, 5, 5, 5, 5, 5, 5, 5, 5}, Same(10, 0), 0, 0, 0, 0, InSuit, InSuit, AnyRank, 1, 1, false, false},
        {295, 1, {6, 6, 5, 5, 5, 5, 5, 5, 5, 5}, Same(10, 0), 0, 0, 0, 0, InSuit, InSuit, AnyRank, 1, 1, false, false},
        {294, 1, Same(10, 5), Same(10, 0), 2, 0, 0, 0, InSuit, InSuit, AnyRank, 1, 1, false, false},
        {297, 2, {7, 7, 7, 7, 6, 6, 6, 6}, Same(8, 0), 52, 0, 0, 0, AnySuit, AnySuit, AnyRank, 1, 1, false, false},
        // Terrace family (PySolFC terrace.py)
        {301, 2, Same(9, 1), Same(9, 0), 11, 0, 0, 84, Alternate, Alternate, 0, 1, 1, false, true},
        {303, 2, Same(9, 1), Same(9, 0), 10, 1, AnyRank, 84, Alternate, Alternate, 0, 1, 1, false, true},
        {304, 2, Same(9, 1), Same(9, 0), 11, 1, AnyRank, 83, Alternate, Alternate, 0, 1, 1, false, true},
        {305, 3, Same(10, 1), Same(10, 0), 15, 0, 0, 131, Alternate, Alternate, 0, 1, 1, false, true},
        {306, 2, Same(10, 4), Same(10, 0), 6, 0, 0, 58, InSuit, Alternate, AnyRank, 1, 1, false, false},
        // Wood: a space takes only the top card of the waste, when the player chooses
        {307, 2, Same(9, 1), Same(9, 0), 10, 1, AnyRank, 84, Alternate, Alternate, 0, 1, 1, false, false},
        // King Albert family (PySolFC klondike.py; Agnes Bernauer as Wikibooks "Solitaire card games/Agnes")
        {367, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}, Same(9, 0), 7, 0, 0, 0, InSuit, Alternate, AnyRank, 1, 1, false, false},
        {370, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}, Same(9, 0), 7, 0, 0, 0, InSuit, Alternate, AnyRank, AnyRun, 1, false, false},
        {366, 1, {1, 2, 3, 4, 5, 6, 7, 7, 7}, Same(9, 0), 6, 4, 1, 0, InSuit, Alternate, AnyRank, 1, 1, false, false},
        {365, 1, Same(7, 5), Same(7, 0), 13, 4, 1, 0, InSuit, AnySuit, AnyRank, 1, 1, false, false},
        // Agnes Bernauer: a space takes the rank below the base, which changes with the deal
        {368, 1, {1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6}, 7, 1, AnyRank, 16, InSuit, Alternate, 0, AnyRun, 1, false, false},
        // Auld Lang Syne, Tam O'Shanter (PySolFC auldlangsyne.py); Fly, Fanny (PySolFC numerica.py)
        {332, 1, Same(4, 1), Same(4, 0), 0, 4, 1, 44, AnySuit, NoBuilding, 0, 1, 1, false, false},
        {333, 1, Same(4, 1), Same(4, 0), 0, 0, 0, 48, AnySuit, NoBuilding, 0, 1, 1, false, false},
        {335, 2, {}, {}, 13, 8, 1, 83, AnySuit, NoBuilding, 0, NoRuns, 1, false, false},
        {375, 2, {}, {}, 12, 0, 0, 92, AnySuit, NoBuilding, 0, NoRuns, 1, false, false},
        // Four Seasons family (PySolFC windmill.py and rules page "Four Seasons")
        {354, 1, Same(5, 1), Same(5, 0), 0, 1, AnyRank, 46, InSuit, AnySuit, AnyRank, 1, 1, false, false},
        {355, 1, Same(5, 1), Same(5, 0), 0, 1, AnyRank, 46, InSuit, AnySuit, AnyRank, 1, 2, false, false},
        {356, 1, Same(5, 1), Same(5, 0), 0, 1, AnyRank, 46, InSuit, AnySuit, 0, 1, 1, false, true},
        // Four packs: Eighty Thieves (Solitaire.gg's rules after goodsol's), Spider (4 Decks) (PySolFC spider.py)
        {378, 4, Same(10, 8), Same(10, 0), 0, 0, 0, 128, InSuit, InSuit, AnyRank, 1, 1, false, false},
        {376, 4, Same(13, 6), Same(13, 5), 0, 0, 0, 130, model::BuildCode::CompleteSuit, AnySuit, AnyRank, AnyRun, 1, false, false},
        // Gypsy, Irmgard (PySolFC gypsy.py); Dutch Solitaire (PySolFC windmill.py and rules page)
        {185, 2, Same(8, 3), Same(8, 2), 0, 0, 0, 80, InSuit, Alternate, AnyRank, AnyRun, 1, true, false},
        {186, 2, {1, 2, 3, 4, 5, 4, 3, 2, 1}, {0, 1, 2, 3, 4, 3, 2, 1, 0}, 0, 0, 0, 79, InSuit, Alternate, 13, AnyRun, 1, true, false},
        {199, 2, Same(6, 10), Same(6, 0), 0, 5, 1, 39, AnySuit, AnySuit, AnyRank, 1, 1, false, false},
        // Patriarchs (PySolFC sultan.py); Aces and Kings (PySolFC acesandkings.py and rules page)
        {196, 2, Same(9, 1), Same(9, 0), 0, 8, AnyRank, 87, InSuit, NoBuilding, 0, 1, 2, false, true},
        {220, 2, Same(4, 1), Same(4, 0), 26, 0, 0, 74, AnySuit, NoBuilding, AnyRank, 1, 1, true, false},
        // All in a Row (PySolFC golf.py)
        {124, 1, Same(13, 4), Same(13, 0), 0, 0, 0, 0, AnySuit, NoBuilding, 0, 1, 1, false, false},
        // Sir Tommy (PySolFC numerica.py, Numerica), Lady Betty (PySolFC numerica.py)
        {177, 1, {}, {}, 0, 0, 0, 52, AnySuit, NoBuilding, 0, NoRuns, 1, false, false},
        {331, 1, {}, {}, 0, 0, 0, 52, InSuit, NoBuilding, 0, NoRuns, 1, false, false},
        // Somerset, Canister (PySolFC klondike.py)
        {290, 1, {1, 2, 3, 4, 5, 6, 7, 8, 8, 8}, Same(10, 0), 0, 0, 0, 0, InSuit, Alternate, AnyRank, 1, 1, false, false},
        {291, 1, {6, 6, 7, 7, 7, 7, 6, 6}, Same(8, 0), 0, 0, 0, 0, InSuit, AnySuit, AnyRank, AnyRun, 1, false, false},
        // Millie (PySolFC gypsy.py); Kingsdown Eights (PySolFC tournament.py)
        {187, 2, Same(8, 1), Same(8, 0), 0, 0, 0, 96, InSuit, Alternate, AnyRank, AnyRun, 1, true, false},
        {345, 2, Same(8, 1), Same(8, 0), 32, 0, 0, 64, InSuit, Alternate, AnyRank, 1, 1, false, false},
        // Sultan (Lady Cadogan's "The Sultan": the divan is refilled at once)
        {215, 2, Same(8, 1), Same(8, 0), 0, 9, AnyRank, 87, InSuit, NoBuilding, 0, 1, 3, false, true},
        // Box Kite (PySolFC rules pages "Box Kite" and "St. Helena")
        {184, 2, Same(12, 8), Same(12, 0), 0, 8, AnyRank, 0, InSuit, AnySuit, 0, 1, 1, false, false},
        // Penelope's Web (PySolFC rules page); Corner Suite, Circle Eight (PySolFC sultan.py): a space
        // of Corner Suite takes the waste card, which this table cannot state
        {298, 1, {7, 7, 7, 7, 6, 6, 6, 6}, Same(8, 0), 0, 0, 0, 0, InSuit, AnySuit, 13, 1, 1, false, false},
        {357, 1, Same(9, 0), Same(9, 0), 0, 0, 0, 52, InSuit, AnySuit, 0, 1, 1, false, false},
        {128, 1, {}, {}, 0, 8, AnyRank, 44, AnySuit, NoBuilding, 0, 1, 2, false, false},
        // Gnat (PySolFC numerica.py), Colours (PySolFC rules page: a 2, 3, 4 and 5 put out)
        {334, 1, {}, {}, 6, 4, 1, 42, InSuit, NoBuilding, 0, NoRuns, 1, false, false},
        {337, 1, {}, {}, 0, 4, AnyRank, 48, SameColour, NoBuilding, 0, NoRuns, 1, false, false},
        // Twenty (PySolFC royalcotillion.py): once the stock is empty, any card fills a space
        {374, 2, Same(20, 1), Same(20, 0), 0, 8, AnyRank, 76, InSuit, NoBuilding, AnyRank, 1, 1, false, false},
        // Kingdom (PySolFC royalcotillion.py): its eight cells are refilled at once from the waste
        {339, 2, Same(8, 1), Same(8, 0), 0, 1, 1, 95, AnySuit, NoBuilding, 0, 1, 1, false, true},
        // Hospital Patience, Picture Patience (PySolFC rules pages)
        {174, 1, {}, {}, 0, 0, 0, 52, InSuit, NoBuilding, 0, NoRuns, Unlimited, false, false},
        {200, 2, Same(9, 1), Same(9, 0), 0, 0, 0, 95, InSuit, NoBuilding, 0, 1, 1, false, true},
        // Trusty Twelve, Knotty Nines, Sweet Sixteen (PySolFC curdsandwhey.py): no foundations, a space
        // filled at once from the stock
        {164, 1, Same(12, 1), Same(12, 0), 0, 0, 0, 40, NoFoundations, AnySuit, AnyRank, 1, 1, false, false},
        {166, 1, Same(9, 1), Same(9, 0), 0, 0, 0, 43, NoFoundations, AnySuit, AnyRank, 1, 1, false, false},
        {167, 1, Same(16, 1), Same(16, 0), 0, 0, 0, 36, NoFoundations, Alternate, AnyRank, 1, 1, false, false},
        // Puss in the Corner (PySolFC numerica.py): four Aces put out and built up in colour; four corner
        // piles take only the card just turned; one redeal
        {330, 1, Same(4, 0), Same(4, 0), 0, 4, 1, 48, SameColour, NotFromTableauOrReserve, FromWasteOnly, 1, 2, false, false},
        // Toni (PySolFC sultan.py, rules page): an Ace and a King of each suit put out, two redeals
        {340, 2, Same(12, 1), Same(12, 0), 0, 8, AnyRank, 84, InSuit, NoBuilding, 0, 1, 3, true, false},
        // Royal Cotillion (PySolFC royalcotillion.py, Wikipedia): foundations by twos in suit round the corner,
        // twelve cards that only feed them, sixteen piles refilled at once from the waste
        {183, 2, Same(16, 1), Same(16, 0), 12, 0, 0, 76, ByTwosRoundTheCorner, NoBuilding, 0, 1, 1, false, true},
        // Shady Lanes: a space takes a card from the four cells
        {216, 2, Same(4, 1), Same(4, 0), 4, 0, 0, 96, SameColour, Alternate, 0, 1, 1, false, false},
        // Deuces and Queens (PySolFC acesandkings.py): spaces are filled from the stock only
        {221, 2, Same(4, 1), Same(4, 0), 39, 0, 0, 61, AnySuit, AnySuit, 0, 1, 1, true, false},
        // Thumb and Pouch, Lucky Thirteen (PySolFC klondike.py): Lucky Thirteen's spaces stay empty
        {206, 1, {1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6}, 0, 0, 0, 24, InSuit, AnySuitButOwn, AnyRank, AnyRun, 1, true, false},
        {170, 1, Same(13, 4), Same(13, 0), 0, 0, 0, 0, InSuit, AnySuit, 0, 1, 1, false, false},
        // Black Hole (Parlett; PySolFC golf.py): the Ace of Spades starts the hole, spaces stay empty
        {122, 1, Same(17, 3), Same(17, 0), 0, 1, 1, 0, OneUpOrDownRoundTheCorner, NoBuilding, 0, 1, 1, false, false},
        // Pairing and adding games (PySolFC pyramid.py, montecarlo.py Fourteen, golf.py RelaxedGolf;
        // Wikipedia "Elevens (solitaire)"): nothing is built on a foundation, removed cards are discarded
        {5, 1, Same(28, 1), Same(28, 0), 0, 0, 0, 24, Discards, NoBuilding, 0, NoRuns, 3, false, false},
        {8, 1, {5, 5, 5, 5, 4, 4, 4, 4, 4, 4, 4, 4}, Same(12, 0), 0, 0, 0, 0, Discards, NoBuilding, 0, NoRuns, 1, false, false},
        {127, 1, Same(9, 1), Same(9, 0), 0, 0, 0, 43, Discards, NoBuilding, 0, NoRuns, 1, false, false},
        // Simple Pairs (PySolFC montecarlo.py SimplePairs): pairs of a rank, spaces refilled from the stock
        {165, 1, Same(9, 1), Same(9, 0), 0, 0, 0, 43, Discards, NoBuilding, 0, NoRuns, 1, false, false},
        // Monte Carlo, Simple Carlo (PySolFC montecarlo.py): a square of five by five, closed up and
        // refilled from the stock
        {104, 1, Same(25, 1), Same(25, 0), 0, 0, 0, 27, Discards, NoBuilding, 0, NoRuns, 1, false, false},
        {171, 1, Same(25, 1), Same(25, 0), 0, 0, 0, 27, Discards, NoBuilding, 0, NoRuns, 1, false, false},
        {120, 1, Same(7, 5), Same(7, 0), 0, 1, AnyRank, 16, AnySuit, NoBuilding, 0, 1, 1, false, false},
        // Calculation (Wikibooks "Solitaire card games/Calculation"): an Ace, 2, 3 and 4 put out, four
        // waste piles beside them
        {50, 1, {}, {}, 0, 4, AnyRank, 48, AnySuit, NoBuilding, 0, NoRuns, 1, false, false},
        // Brunswick (PySolFC gypsy.py), Russian Cell (PySolFC yukon.py)
        {310, 2, {1, 2, 3, 4, 5, 6, 7, 8}, Same(8, 0), 0, 0, 0, 68, InSuit, Alternate, AnyRank, AnyRun, 1, false, false},
        {312, 1, {1, 6, 7, 8, 9, 10, 11}, {0, 1, 2, 3, 4, 5, 6}, 0, 0, 0, 0, InSuit, InSuit, 13, AnyRun, 1, false, false},
        // Deals that play cards out to the foundations as they go, so that the columns differ in length:
        // Citadel (PySolFC beleagueredcastle.py), Nationale (Wikipedia "Capricieuse" without redeals)
        {286, 1, Same(8, Varies), Same(8, 0), 0, Varies, 1, 0, InSuit, AnySuit, AnyRank, 1, 1, false, false},
        {252, 2, Same(12, Varies), Same(12, 0), 0, Varies, AnyRank, 0, InSuit, InSuit, AnyRank, 1, 1, false, false},
        // Lady of the Manor (PySolFC sultan.py): four piles of twelve, the rest sorted by rank into twelve
        // piles whose lengths differ from deal to deal
        {193, 2, Same(12, Varies), Same(12, 0), 48, 8, 1, 0, AnySuit, NoBuilding, 0, 1, 1, false, false},
        // Mount Olympus (PySolFC picturegallery.py): eight Aces and eight 2s built up by twos in suit, the
        // columns down by twos in suit
        {322, 2, Same(9, 1), Same(9, 0), 0, 16, AnyRank, 79, UpByTwosInSuit, DownByTwosInSuit, AnyRank, 1, 1, false, false},
        // Golf (Wikipedia, strict form): one card begins the foundation, nothing goes on a King
        {207, 1, Same(7, 5), Same(7, 0), 0, 1, AnyRank, 16, OneApartKingStops, NoBuilding, 0, 1, 1, false, false},
        // Aces Up (PySolFC rules page): four piles of one card; a space takes any top card
        {85, 1, Same(4, 1), Same(4, 0), 0, 0, 0, 48, BelowHigherOfSuit, SpacesOnly, AnyRank, 1, 1, false, false},
        // Poker Squares (Wikipedia "Poker Squares"), Cribbage Square (PySolFC rules page): empty
        // squares filled one card at a time from the waste
        {263, 1, Same(25, 0), Same(25, 0), 0, 0, 0, 52, Discards, PlacedToStay, AnyRank, 1, 1, false, false},
        {264, 1, Same(16, 0), Same(16, 0), 0, 0, 0, 52, Discards, PlacedToStay, AnyRank, 1, 1, false, false},
        // clang-format on
    };
    return table;
}

class PublishedRules : public ::testing::Test {
protected:
    void SetUp() override {
        context.folders.program = data_testing::ProgramFolder();
        const std::optional<model::Error> error = model::LoadCatalogue(context);
        ASSERT_FALSE(error) << error->message;
    }

    void Deal(int code, std::uint64_t number) {
        context.status.WriteNumber(model::Status::GameCode, code);
        ASSERT_FALSE(model::LoadRuleTable(context));
        context.table = model::Table{};
        context.table.shape = context.rules.Shape();
        model::SetCurrentGameNumber(context.status, model::GameNumber::FromValue(number));
        ASSERT_TRUE(model::DealOpening(context, judge).dealt);
    }

    int Count(model::PileRef pile) const { return static_cast<int>(context.table.piles.Cards(pile).size()); }

    int FaceDown(model::PileRef pile) const {
        int down = 0;
        for (model::CardCode card : context.table.piles.Cards(pile))
            down += context.table.IsFaceDown(card) ? 1 : 0;
        return down;
    }

    // Deals the whole stock face up round the first piles, as clicks of the stock would.
    void DealStockRoundPiles(int piles) {
        model::Piles& cards = context.table.piles;
        for (int p = 0; cards.Size(model::Stock()) > 0; p = (p + 1) % piles) {
            const model::CardCode card = cards.Top(model::Stock());
            cards.Erase(model::Stock(), cards.Size(model::Stock()) - 1);
            context.table.AppendCard(model::Tableau(p), card, true);
        }
    }

    // The tableau's cards from pile 1, each pile from its bottom card.
    std::vector<model::CardCode> TableauBottomUp() const {
        std::vector<model::CardCode> all;
        for (int p = 0; p < context.rules.Get(Row::TableauCount); ++p) {
            const auto cards = context.table.piles.Cards(model::Tableau(p));
            all.insert(all.end(), cards.begin(), cards.end());
        }
        return all;
    }

    void CheckDeal(const Published& game) {
        const auto& rules = context.rules;
        EXPECT_EQ(rules.Get(Row::DeckSize), 52 * game.decks);
        ASSERT_EQ(rules.Get(Row::TableauCount), static_cast<int>(game.tableauCards.size()));
        for (size_t p = 0; p < game.tableauCards.size(); ++p) {
            const model::PileRef pile = model::Tableau(static_cast<int>(p));
            if (game.tableauCards[p] != Varies) {
                EXPECT_EQ(Count(pile), game.tableauCards[p]) << "cards of column " << p + 1;
            }
            EXPECT_EQ(FaceDown(pile), game.tableauFaceDown[p]) << "face-down cards of column " << p + 1;
        }
        int reserve = 0;
        for (int r = 0; r < rules.Get(Row::ReserveCount); ++r)
            reserve += Count(model::Reserve(r));
        EXPECT_EQ(reserve, game.reserveCards);
        int dealt = 0;
        for (int f = 0; f < rules.Get(Row::FoundationCount); ++f) {
            const auto cards = context.table.piles.Cards(model::Foundation(f));
            dealt += static_cast<int>(cards.size());
            if (!cards.empty() && game.dealtFoundationRank != AnyRank) {
                EXPECT_EQ(model::RankOf(cards.front()), game.dealtFoundationRank) << "foundation " << f + 1;
            }
        }
        if (game.foundationsDealt != Varies) {
            EXPECT_EQ(dealt, game.foundationsDealt);
        }
        if (game.stock != Varies) {
            EXPECT_EQ(Count(model::Stock()) + Count(model::Waste()), game.stock);
        }
    }

    void CheckPlay(const Published& game) {
        const auto& rules = context.rules;
        if (game.foundationBuild >= 0) {
            EXPECT_EQ(rules.Get(Row::FoundationBuildCode), game.foundationBuild);
        }
        for (int p = 0; p < rules.Get(Row::TableauCount); ++p) {
            EXPECT_EQ(rules.Get(Row::TableauBuildCode, p), game.tableauBuild) << "column " << p + 1;
            if (game.spaceTakes != 0) {
                EXPECT_EQ(rules.Get(Row::TableauEmptyRule, p), game.spaceTakes) << "column " << p + 1;
            }
        }
        const int limit = rules.Get(Row::GroupSizeLimit);
        if (game.runLimit == AnyRun) {
            EXPECT_TRUE(limit == -1 || limit == -19) << "run limit " << limit;
        } else if (game.runLimit != NoRuns) {
            EXPECT_EQ(limit, game.runLimit);
        }
        const int deals = rules.Get(Row::DealCount);
        if (game.passes == 1) {
            EXPECT_TRUE(deals == 0 || deals == 1) << "passes " << deals;
        } else {
            EXPECT_EQ(deals, game.passes);
        }
        EXPECT_EQ(rules.Get(Row::FoundationMove) == 1, game.foundationGivesBack);
        EXPECT_EQ(rules.Get(Row::AutoFillMode) == 2, game.spaceFilledFromWaste);
    }

    model::GameContext context;
    model::BasicFoundationJudge judge;
};

TEST_F(PublishedRules, EveryCheckedGameDealsAndPlaysAsPublished) {
    for (const Published& game : Table()) {
        SCOPED_TRACE(model::GameName(context, game.code));
        // Numbers spread over the range: neighbours give nearly the same deck.
        for (std::uint64_t number : {1ULL, 4000000000ULL, 9999999999999ULL}) {
            Deal(game.code, number);
            CheckDeal(game);
        }
        CheckPlay(game);
    }
}

// Published deals that put Kings under the other cards of their pile: every King, or (Shamrocks)
// a King lying on a card of its own suit.
struct KingsUnder {
    int code;
    bool ownSuitOnly;
};

TEST_F(PublishedRules, KingsLieUnderTheOtherCardsOfTheirPile) {
    const KingsUnder games[] = {{238, false}, {244, false}, {236, false}, {228, false}, {225, true}};
    for (const KingsUnder& game : games) {
        SCOPED_TRACE(model::GameName(context, game.code));
        for (std::uint64_t number : {1ULL, 4000000000ULL, 9999999999999ULL}) {
            Deal(game.code, number);
            for (int p = 0; p < context.rules.Get(Row::TableauCount); ++p) {
                const auto cards = context.table.piles.Cards(model::Tableau(p));
                for (size_t above = 1; above < cards.size(); ++above) {
                    if (model::RankOf(cards[above]) != model::Rank::King)
                        continue;
                    for (size_t below = 0; below < above; ++below) {
                        const bool blocked = game.ownSuitOnly
                                                 ? model::SuitOf(cards[below]) == model::SuitOf(cards[above])
                                                 : model::RankOf(cards[below]) != model::Rank::King;
                        EXPECT_FALSE(blocked) << "deal " << number << ", pile " << p + 1;
                    }
                }
            }
        }
    }
}

// Whether building on the tableau turns between King and Ace, as published: all the way round, or
// never (plain steps only).
struct TableauTurn {
    int code;
    int wrap; // TableauWrap: 1 round the corner, 2 never
};

TEST_F(PublishedRules, TableauTurnsBetweenKingAndAceAsPublished) {
    constexpr int RoundTheCorner = 1;
    constexpr int Never = 2;
    const TableauTurn games[] = {
        {354, RoundTheCorner}, {355, RoundTheCorner}, {356, RoundTheCorner}, {289, RoundTheCorner},
        {299, RoundTheCorner}, {301, RoundTheCorner}, {303, RoundTheCorner}, {368, RoundTheCorner},
        {113, Never},          {315, Never},          {246, Never},          {288, Never},
        {230, Never},          {225, Never},          {252, Never},          {199, Never},
        {247, Never},          {250, Never},          {251, Never},
    };
    for (const TableauTurn& game : games) {
        SCOPED_TRACE(model::GameName(context, game.code));
        Deal(game.code, 1);
        for (int p = 0; p < context.rules.Get(Row::TableauCount); ++p)
            EXPECT_EQ(context.rules.Get(Row::TableauWrap, p), game.wrap) << "column " << p + 1;
    }
}

// Published games whose spaces are filled at once from the stock, as long as it holds cards.
TEST_F(PublishedRules, SpacesAreFilledAtOnceFromTheStock) {
    constexpr int FromTheStock = 24;
    for (int code : {220, 221, 374, 322, 164, 166, 167}) {
        SCOPED_TRACE(model::GameName(context, code));
        Deal(code, 1);
        EXPECT_EQ(context.rules.Get(Row::AutoFillMode), FromTheStock);
    }
}

// Published games won as soon as the stock is used up, whatever the piles still hold.
TEST_F(PublishedRules, GamesWonOnceTheStockIsUsedUp) {
    for (int code : {164, 166, 167}) {
        SCOPED_TRACE(model::GameName(context, code));
        Deal(code, 4000000000ULL);
        EXPECT_EQ(context.rules.Get(Row::FoundationCount), 0);
        EXPECT_FALSE(engine::IsGameWon(context));
        context.table.piles.Clear(model::Stock());
        EXPECT_GT(Count(model::Tableau(0)), 0);
        EXPECT_TRUE(engine::IsGameWon(context));
    }
}

// Published redeals of the columns. The first column is emptied first, as play would, so that the
// redeal has to move every later card: the gathered cards go back in fans or columns of the dealt
// size, the last ones short; where published unshuffled, the columns keep their order and only the
// places where one ends and the next begins move.
struct PublishedRedeal {
    int code;
    int perColumn;
    bool unshuffled;
    bool oneCardEachInTurn;
};

TEST_F(PublishedRules, RedealsGatherTheColumnsAndDealThemAgainAsPublished) {
    const PublishedRedeal games[] = {
        {245, 4, true, false}, {247, 4, true, false},  {249, 4, true, false},  {250, 4, true, false},
        {251, 8, true, true},  {223, 3, false, false}, {224, 3, false, false}, {227, 3, false, false},
    };
    for (const PublishedRedeal& game : games) {
        SCOPED_TRACE(model::GameName(context, game.code));
        Deal(game.code, 4000000000ULL);
        context.counters = {};
        const int columns = context.rules.Get(Row::TableauCount);
        context.table.piles.Clear(model::Tableau(0));
        std::vector<model::CardCode> before;
        for (int p = 0; p < columns; ++p) {
            const auto cards = context.table.piles.Cards(model::Tableau(p));
            before.insert(before.end(), cards.begin(), cards.end());
        }
        ASSERT_TRUE(engine::Redeal(context).changed);

        std::vector<std::vector<model::CardCode>> expected(static_cast<size_t>(columns));
        for (size_t i = 0; i < before.size(); ++i) {
            const size_t column = game.oneCardEachInTurn ? i % static_cast<size_t>(columns)
                                                         : i / static_cast<size_t>(game.perColumn);
            expected[column].push_back(before[i]);
        }
        std::vector<model::CardCode> after;
        for (int p = 0; p < columns; ++p) {
            const auto cards = context.table.piles.Cards(model::Tableau(p));
            const auto& wanted = expected[static_cast<size_t>(p)];
            EXPECT_EQ(cards.size(), wanted.size()) << "column " << p + 1;
            if (game.unshuffled) {
                EXPECT_TRUE(std::equal(cards.begin(), cards.end(), wanted.begin(), wanted.end()))
                    << "column " << p + 1;
            }
            after.insert(after.end(), cards.begin(), cards.end());
        }
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, before);
    }
}

// Toni's redeal picks the dealt piles up unshuffled into a new stock and deals a card to each of
// them again; the rest waits in the stock in the order it was picked up.
TEST_F(PublishedRules, TonisRedealPicksThePilesUpIntoANewStock) {
    Deal(340, 4000000000ULL);
    context.counters = {};
    const int piles = context.rules.Get(Row::TableauCount);
    DealStockRoundPiles(piles);
    context.table.piles.Clear(model::Tableau(1)); // an emptied pile is dealt a card again too
    const std::vector<model::CardCode> before = TableauBottomUp();
    ASSERT_TRUE(engine::Redeal(context).changed);

    for (int p = 0; p < piles; ++p) {
        const auto cards = context.table.piles.Cards(model::Tableau(p));
        ASSERT_EQ(cards.size(), 1U) << "pile " << p + 1;
        EXPECT_EQ(cards.front(), before[static_cast<size_t>(p)]) << "pile " << p + 1;
    }
    const auto stock = context.table.piles.Cards(model::Stock());
    ASSERT_EQ(stock.size(), before.size() - static_cast<size_t>(piles));
    const std::vector<model::CardCode> rest(before.begin() + piles, before.end());
    EXPECT_TRUE(std::equal(stock.rbegin(), stock.rend(), rest.begin(), rest.end()))
        << "unmixed, next card on top";
}

// Puss in the Corner's redeal picks the corner piles up into a new stock, from the first, each
// kept in its order, and deals nothing out.
TEST_F(PublishedRules, PussInTheCornersRedealPicksTheCornerPilesUp) {
    Deal(330, 4000000000ULL);
    context.counters = {};
    DealStockRoundPiles(3);
    const std::vector<model::CardCode> before = TableauBottomUp();
    ASSERT_TRUE(engine::Redeal(context).changed);

    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(Count(model::Tableau(p)), 0) << "pile " << p + 1;
    const auto stock = context.table.piles.Cards(model::Stock());
    EXPECT_TRUE(std::equal(stock.rbegin(), stock.rend(), before.begin(), before.end()))
        << "the first pile's bottom card on top";
    EXPECT_EQ(FaceDown(model::Stock()), static_cast<int>(before.size()));
}

// Published layouts whose piles are squared, so that only their top cards show.
TEST_F(PublishedRules, SquaredPilesShowOnlyTheirTopCards) {
    constexpr int Squared = 0;
    for (int code : {184, 199}) {
        SCOPED_TRACE(model::GameName(context, code));
        Deal(code, 1);
        EXPECT_EQ(context.rules.Get(Row::TableauFan), Squared);
    }
}

// What the main table cannot say: which runs move as a unit, and how the stock deals, as the
// sources named in CHECKED.md tell it.
enum class Runs { InSuit, SameColour, AnySequence, AnyFaceUpCards };
enum class StockDeal { None, RowWhenNoSpace, RowEvenOverSpaces, RowToFirstThree, WasteByOne, WasteByThree };

struct PublishedRuns {
    int code;
    int suits; // suits the cards show: 4, or 2 (hearts and spades) or 1 (spades)
    Runs runs;
    StockDeal stock;
};

const std::vector<PublishedRuns>& RunsTable() {
    static const std::vector<PublishedRuns> table = {
        // Spider family
        {18, 4, Runs::InSuit, StockDeal::RowWhenNoSpace},
        {129, 1, Runs::InSuit, StockDeal::RowWhenNoSpace},
        {130, 2, Runs::InSuit, StockDeal::RowWhenNoSpace},
        {134, 4, Runs::AnySequence, StockDeal::RowWhenNoSpace},
        {141, 4, Runs::InSuit, StockDeal::RowEvenOverSpaces},
        {153, 4, Runs::SameColour, StockDeal::RowWhenNoSpace},
        {146, 4, Runs::InSuit, StockDeal::RowWhenNoSpace},
        {147, 4, Runs::InSuit, StockDeal::RowEvenOverSpaces},
        {140, 4, Runs::InSuit, StockDeal::None},
        {131, 4, Runs::InSuit, StockDeal::RowWhenNoSpace},
        {132, 4, Runs::AnySequence, StockDeal::RowWhenNoSpace},
        {133, 4, Runs::InSuit, StockDeal::RowWhenNoSpace},
        {135, 4, Runs::InSuit, StockDeal::RowEvenOverSpaces},
        {139, 4, Runs::InSuit, StockDeal::None},
        {145, 4, Runs::InSuit, StockDeal::RowEvenOverSpaces},
        {152, 4, Runs::InSuit, StockDeal::RowEvenOverSpaces},
        {136, 4, Runs::AnyFaceUpCards, StockDeal::RowToFirstThree},
        {137, 4, Runs::AnyFaceUpCards, StockDeal::RowToFirstThree},
        {138, 4, Runs::AnyFaceUpCards, StockDeal::RowToFirstThree},
        {142, 4, Runs::AnyFaceUpCards, StockDeal::None},
        {151, 4, Runs::AnyFaceUpCards, StockDeal::None},
        {149, 4, Runs::AnyFaceUpCards, StockDeal::None},
        // Forty Thieves family
        {38, 4, Runs::AnySequence, StockDeal::WasteByOne},
        {47, 4, Runs::AnySequence, StockDeal::WasteByOne},
        {103, 4, Runs::InSuit, StockDeal::WasteByOne},
        // Klondike family
        {73, 4, Runs::AnySequence, StockDeal::WasteByThree},
        {93, 4, Runs::AnySequence, StockDeal::WasteByThree},
        {102, 4, Runs::AnySequence, StockDeal::RowEvenOverSpaces},
        {96, 4, Runs::InSuit, StockDeal::WasteByThree},
        {97, 4, Runs::InSuit, StockDeal::WasteByThree},
        // Baker's Dozen family
        {249, 4, Runs::InSuit, StockDeal::None},
    };
    return table;
}

// A run follows the column's own rule when that rule is in suit; with fewer suits shown, a rule on
// colour or on sequence alone already keeps a run in suit.
bool RunRuleKeepsSuit(int sequenceRule, int tableauBuild, int suits) {
    constexpr int ByColumnRule = 1;
    constexpr int ByColour = 11;
    constexpr int BySuit = 10;
    return sequenceRule == BySuit || (sequenceRule == ByColumnRule && tableauBuild == InSuit) ||
           (suits == 2 && sequenceRule == ByColour) || (suits == 1 && sequenceRule == ByColumnRule);
}

int RowDealValue(StockDeal stock, int column) {
    switch (stock) {
    case StockDeal::RowWhenNoSpace:
        return 2;
    case StockDeal::RowEvenOverSpaces:
        return 1;
    case StockDeal::RowToFirstThree:
        return column < 3 ? 1 : 0;
    default:
        return 0;
    }
}

TEST_F(PublishedRules, RunsMoveAndTheStockDealsAsPublished) {
    for (const PublishedRuns& game : RunsTable()) {
        SCOPED_TRACE(model::GameName(context, game.code));
        Deal(game.code, 4000000000ULL);
        const auto& rules = context.rules;
        const int shown = rules.Get(Row::SuitsInPlay);
        EXPECT_EQ(shown == 0 ? 4 : shown, game.suits);
        const int sequence = rules.Get(Row::GroupSequenceRule);
        switch (game.runs) {
        case Runs::InSuit:
            EXPECT_TRUE(RunRuleKeepsSuit(sequence, rules.Get(Row::TableauBuildCode), game.suits))
                << "run rule " << sequence;
            break;
        case Runs::SameColour:
            EXPECT_EQ(sequence, 11);
            break;
        case Runs::AnySequence:
            EXPECT_EQ(sequence, 1);
            break;
        case Runs::AnyFaceUpCards:
            EXPECT_EQ(sequence, 0);
            break;
        }
        for (int p = 0; p < rules.Get(Row::TableauCount); ++p) {
            EXPECT_EQ(rules.Get(Row::StockDealsToTableau, p), RowDealValue(game.stock, p))
                << "column " << p + 1;
        }
        EXPECT_EQ(Count(model::Stock()) + Count(model::Waste()) == 0, game.stock == StockDeal::None);
        const bool toWaste = game.stock == StockDeal::WasteByOne || game.stock == StockDeal::WasteByThree;
        EXPECT_EQ(rules.Get(Row::StockClickMode) == 1, toWaste);
        if (toWaste) {
            EXPECT_EQ(rules.Get(Row::TurnCount), game.stock == StockDeal::WasteByThree ? 3 : 1);
        }
    }
}

// Dieppe: each Ace the deal meets goes up and the next card takes its place, so the columns keep
// three cards, hold no Ace, and the deal puts out only the Aces it met.
TEST_F(PublishedRules, DieppePutsUpOnlyTheAcesItsDealMeets) {
    constexpr int Dieppe = 47;
    int fewerThanAll = 0;
    for (std::uint64_t number : {1ULL, 4000000000ULL, 9999999999999ULL, 77ULL}) {
        Deal(Dieppe, number);
        int up = 0;
        for (int f = 0; f < 8; ++f) {
            for (model::CardCode card : context.table.piles.Cards(model::Foundation(f))) {
                EXPECT_EQ(model::RankOf(card), model::Rank::Ace);
                ++up;
            }
        }
        for (int p = 0; p < 8; ++p) {
            const auto cards = context.table.piles.Cards(model::Tableau(p));
            EXPECT_EQ(cards.size(), 3U) << "column " << p + 1;
            for (model::CardCode card : cards)
                EXPECT_NE(model::RankOf(card), model::Rank::Ace) << "column " << p + 1;
        }
        EXPECT_EQ(up + Count(model::Stock()) + Count(model::Waste()), 80);
        fewerThanAll += up < 8 ? 1 : 0;
    }
    EXPECT_GT(fewerThanAll, 0) << "every deal put out all eight Aces";
}

} // namespace
} // namespace cw
