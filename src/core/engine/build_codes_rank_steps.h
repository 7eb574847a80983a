#pragma once

#include "engine/build_code_branches.h"

// Special build codes that judge by the ranks (and suits) of the card and the target's top alone:
// steps other than one, turns past the King, cycles of suits, ranks fixed by the pile.
namespace cw::engine::branch {

BranchVerdict NoQueenBesideKing(const BranchQuery& q);             // 11
BranchVerdict StepsOfTwoToFour(const BranchQuery& q);              // 14, 15, 16
BranchVerdict UpAnySuitTurning(const BranchQuery& q);              // 20
BranchVerdict OtherSuitThenGeneric(const BranchQuery& q);          // 21
BranchVerdict NoKingQueenPairInSuit(const BranchQuery& q);         // 24
BranchVerdict TwoApartInSuit(const BranchQuery& q);                // 25
BranchVerdict TwoApartWithTurns(const BranchQuery& q);             // 61
BranchVerdict OneApartOnShortPiles(const BranchQuery& q);          // 26
BranchVerdict OneApartWithoutTurn(const BranchQuery& q);           // 28, 60, OneApartKingStops
BranchVerdict OneApartSettlingDirection(const BranchQuery& q);     // 30
BranchVerdict DownInSuitToAce(const BranchQuery& q);               // 31
BranchVerdict UpInSuitToKing(const BranchQuery& q);                // 32
BranchVerdict DownAnySuit(const BranchQuery& q);                   // 34
BranchVerdict OneApartTurningOrGenericStart(const BranchQuery& q); // 35
BranchVerdict Doubling(const BranchQuery& q);                      // 37
BranchVerdict UpToJackFromAce(const BranchQuery& q);               // 39
BranchVerdict TwoUpInSuit(const BranchQuery& q);                   // 43
BranchVerdict UpToQueenFromAce(const BranchQuery& q);              // 44
BranchVerdict DownAnySuitStartFromStock(const BranchQuery& q);     // 54
BranchVerdict UpSameColourWasteFirst(const BranchQuery& q);        // 55
BranchVerdict OneApartTurning(const BranchQuery& q);               // 68
BranchVerdict RankOfPile(const BranchQuery& q);                    // 73
BranchVerdict AnyLowerRank(const BranchQuery& q);                  // 76
BranchVerdict FourOfEachRank(const BranchQuery& q);                // 77
BranchVerdict UpInSuitTurningFromAce(const BranchQuery& q);        // 78
BranchVerdict UpInSuitCycle(const BranchQuery& q);                 // 86
BranchVerdict DownInSuitCycle(const BranchQuery& q);               // 87
BranchVerdict StepOfOneOrTwo(const BranchQuery& q);                // 91
BranchVerdict AceOnly(const BranchQuery& q);                       // 92
BranchVerdict UpInSuitSevenOnAce(const BranchQuery& q);            // 98

// The suit that follows in the cycle hearts, clubs, diamonds, spades.
int NextSuitInCycle(int suit);

} // namespace cw::engine::branch
