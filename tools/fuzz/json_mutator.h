#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tools/support/dice.h"

namespace Marbeck::Fuzz {

/// Changes up to `mostChanges` values of the JSON object that `text` ends with, mostly to values of the same kind that
/// lie on some edge. Lists and numbers inside strings are changed piece by piece. Nothing without such an object.
std::optional<std::string> MutateJsonIn(std::string_view text, int mostChanges, Dice& dice);

}  // namespace Marbeck::Fuzz
