/*
 * Reads shipped JSON configurations and turns their loosely typed values into numbers and flags,
 * with fallbacks in place of failures.
 */
#include "activities/configuration.h"

#include "platform/core/assets.h"
#include "platform/core/log.h"
#include "platform/text/json_tree.h"
#include "platform/text/numbers.h"

namespace Marbeck::ScriptsUIScene {

Json ReadConfiguration(std::string_view name) {
  Json document = JsonTree::Read(Assets::ReadText("Data/" + std::string(name)).value_or(""));
  return document.IsObject() ? document : Json::MakeObject();
}

const Json& RequiredValue(const Json& configuration, std::string_view key) {
  if (!configuration.Has(key)) Log::Error("[Activities] The configuration lacks \"{}\".", key);
  return configuration[key];
}

int IntOf(const Json& value, int fallback) {
  // Going through text makes a bare 5 and a quoted "5" read alike.
  return ParseInt(JsonTree::TextOf(value)).value_or(fallback);
}

bool BoolOf(const Json& value) {
  return ParseBool(JsonTree::TextOf(value)).value_or(false);
}

std::vector<int> IntsOf(const Json& list) {
  std::vector<int> numbers;
  // An item that isn't a number becomes 0 rather than being dropped, so the others keep their
  // positions.
  for (const Json& item : list.Items()) numbers.push_back(IntOf(item));
  return numbers;
}

}  // namespace Marbeck::ScriptsUIScene
