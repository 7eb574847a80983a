#pragma once

#include "engine/command_context.h"

namespace cw::engine {

// The poker squares games (9 and 59) and the cribbage square (77) score the table after every
// command; the score is read from the table alone, so an undone move needs nothing more.
void AddHandScoringHooks(CommandHooks& hooks);

} // namespace cw::engine
