#pragma once

#include <string_view>
#include <vector>

#include "data/namespaces.h"
#include "platform/core/json.h"

namespace Marbeck::ScriptsUIScene {

/// The shipped JSON object "Data/" + `name`; an empty one when the file is missing or holds something else.
Json ReadConfiguration(std::string_view name);
/// A key that is missing is a logged error, and reads as null.
const Json& RequiredValue(const Json& configuration, std::string_view key);

// Configurations and the activity server write numbers and flags either bare or as text.
int IntOf(const Json& value, int fallback = 0);
bool BoolOf(const Json& value);
std::vector<int> IntsOf(const Json& list);

}  // namespace Marbeck::ScriptsUIScene
