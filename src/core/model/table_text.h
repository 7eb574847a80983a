#pragma once

#include <string>

#include "model/game_context.h"

namespace cw::model {

// The table as text: one line per pile in use, its name, then its cards bottom first as code and
// face groups ("0401" is card 40 face up, "0400" face down), each after a blank.
// A selection in progress ends it: "Selected" and the selected codes in the order chosen.
std::string TableText(const GameContext& game);

} // namespace cw::model
