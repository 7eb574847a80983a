#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "model/result.h"
#include "model/wizard_pages.h"
#include "records/record_error.h"
#include "records/safe_file.h"

namespace cw::model {
struct GameContext;
class RuleTable;
} // namespace cw::model

namespace cw::catalog {

namespace WizardText {
inline constexpr std::string_view NameTooShort = "Please enter at least 3 characters.";
inline constexpr std::string_view NameExists = "This game name already exists.";
inline constexpr std::string_view NumbersOnly = "Numbers only are required.";
inline constexpr std::string_view NoFreeCode =
    "No more customized games can be made: every game code from 8000 to 9999 is in use.\r"
    "Delete a customized game to make room for a new one.";
} // namespace WizardText

// The wizard's choices; what a closed page does not offer is left out and keeps the base rule.
enum class RedealKind { Unlimited, None, Specified };
struct RedealChoice {
    RedealKind kind = RedealKind::None;
    int redeals = 1; // with Specified: redeals after the first deal
};
enum class EmptyTableauChoice { King = 1, Any = 2, None = 3 };

// Directions and methods in the wizard's own numbering (that of the override string): directions
// 0 up, 1 down, 2 up or down; methods 0 in suit, 1 alternating colours, 2 regardless of suit,
// 3 same colour, 4 any suit but its own.
struct WizardChoices {
    std::optional<int> cardsPerClick;
    std::optional<RedealChoice> redeal;
    std::optional<EmptyTableauChoice> emptyTableau;
    std::optional<int> tableauDirection;
    std::optional<int> tableauMethod;
    std::optional<int> foundationDirection;
    std::optional<int> foundationMethod;

    bool operator==(const WizardChoices&) const = default;
};
bool operator==(const RedealChoice& a, const RedealChoice& b);

// The controls as the wizard opens them for the loaded rules, closed pages left empty.
WizardChoices InitialChoices(const model::RuleTable& rules, const model::WizardPages& pages);

// The 17 characters stored for the choices (widths 3, 3, 1, 2, 3, 2, 3); a choice left out is
// written as blanks, which keeps the base game's rule.
std::string OverrideString(const WizardChoices& choices);

// "(3 deals in all)", "(1 deal in all)", or nothing for unlimited redeals.
std::string DealsInAllText(const RedealChoice& redeal);

// The code of the built-in game a new game is derived from: the current game itself, or the base
// of the current player's game, so that overrides never stack.
model::Result<int> WizardBaseCode(const model::GameContext& context, int currentCode);

// Why a name cannot be used for a new game (too short, or the name of a game that exists, letter
// case and blanks around it ignored); nothing when it can.
std::optional<std::string> NameProblem(const model::GameContext& context, std::string_view name);

// The name as it is stored: blanks around it removed, cut to the width of the file.
std::string StoredGameName(std::string_view name);

struct NewCustomGame {
    int code = 0;
    std::string name;
};

// Adds a block for the new game to GAM_CUST.DAT (made when missing) under the lowest free code,
// through a safe rewrite; the file stays as it was when the name is refused, no code is free or
// the file cannot be read.
model::Result<NewCustomGame> AddCustomGame(const model::GameContext& context, std::string_view name,
                                           int baseCode, const WizardChoices& choices,
                                           const records::WriteFaults& faults = {});

// Removes the game's block from GAM_CUST.DAT through a safe rewrite; false when there was none.
model::Result<bool> RemoveCustomGameBlock(const std::filesystem::path& dataFolder, int code,
                                          const records::WriteFaults& faults = {});

} // namespace cw::catalog
