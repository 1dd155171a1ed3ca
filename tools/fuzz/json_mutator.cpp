/*
 * Makes a variant of a text by changing values in the JSON object at its end, while whatever
 * stands before the object is kept. Each change gathers pointers to all values of the tree, draws
 * one and alters it by its kind: numbers jump to edges, lists and objects grow or shrink, and
 * strings are treated as packed lists where they have separators. The pointers are gathered anew
 * for each change, because the one before may have moved or freed what they point to. All chance
 * comes from the caller's Dice.
 */
#include "tools/fuzz/json_mutator.h"

#include <fmt/ranges.h>

#include <limits>

#include "platform/core/json.h"
#include "platform/text/strings.h"

namespace Marbeck::Fuzz {
namespace {

// Both limits are 64 bits wide so that the sums in kIntegers don't overflow: kIntMax + 1 is
// 2147483648, the first value that an int can't hold, and -kIntMax - 1 is the last one that it
// can.
constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
constexpr std::int64_t kLongMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kLastTick = 3155378975999999999;
constexpr std::int64_t kIntegers[] = {
    0,    1,        -1,      2,           7,        40,           41,          100,       131,      505,          601,
    1000, 99999999, kIntMax, kIntMax - 1, -kIntMax, -kIntMax - 1, kIntMax + 1, kLastTick, kLongMax, -kLongMax - 1};
// 3.4e38 just fits a float; 1e300 needs a double.
constexpr double kFloats[] = {0.5, -0.5, 0.001, 1e10, -1e10, 3.4e38, 1e300};
// The separators that MutateText splits at are among these, so a plain string can turn into a
// packed list.
constexpr const char* kTexts[] = {"",
                                  " ",
                                  "True",
                                  "false",
                                  "NaN",
                                  "Infinity",
                                  "1e38",
                                  "-0.01",
                                  "0.005",
                                  "79228162514264337593543950335",
                                  "|",
                                  "*",
                                  "1*",
                                  "2*-5",
                                  "99*1",
                                  "{}",
                                  "{0} %s %n",
                                  "<b><color=#",
                                  "￥é🏁",
                                  "\n",
                                  "../../x",
                                  "file:///x",
                                  "01/01/0001 00:00:00",
                                  "12/31/9999 23:59:59",
                                  "99991231",
                                  "WuJin",
                                  "Telvoss"};

// Includes the value itself, so the whole document can be drawn too. {"a":[1,2]} gives four
// pointers: the object, the list, 1 and 2.
void Collect(Json& value, std::vector<Json*>& values) {
  values.push_back(&value);
  if (value.IsArray()) {
    for (Json& item : value.EditItems()) Collect(item, values);
  } else if (value.IsObject()) {
    for (auto& member : value.EditMembers()) Collect(member.second, values);
  }
}

std::int64_t AnyInteger(Dice& dice) {
  return dice.OneIn(3) ? dice.Range(-2, 64) : dice.Among(kIntegers);
}

// Serves list items and object members alike, so an object can end up with the same key twice. An
// empty list stays empty, as it has no element to copy.
template <class T>
void Resize(std::vector<T>& list, Dice& dice) {
  if (list.empty()) return;
  const auto place = list.begin() + dice.Range(0, static_cast<int>(list.size()));
  if (dice.OneIn(2)) {
    // The copy is needed because vector::insert with a count doesn't allow a reference to one of
    // its own elements.
    list.insert(place, dice.OneIn(4) ? 50 : 1, T(*place));
  } else {
    // Drops one element or the whole tail: [1,2,3] at place 1 becomes [1,3] or [1].
    list.erase(place, dice.OneIn(2) ? place + 1 : list.end());
  }
}

std::string MutateText(const std::string& text, Dice& dice) {
  // The bar is tried first, as the outer separator. "1*2|3|0" may yield the piece "1*2", which the
  // recursive call splits at the star, so that "1*40|3|0" can come out. One time in eight a
  // separator is passed over, which lets the text be replaced as a whole.
  for (const char separator : {'|', '*'}) {
    if (text.find(separator) == text.npos || dice.OneIn(8)) continue;
    const auto views = Split(text, separator);
    std::vector<std::string> pieces(views.begin(), views.end());
    std::string& piece = dice.Among(pieces);
    // Must be done before Resize, which may move the pieces and leave this reference dangling.
    piece = MutateText(piece, dice);
    if (dice.OneIn(3)) Resize(pieces, dice);
    return fmt::format("{}", fmt::join(pieces, std::string(1, separator)));
  }
  if (dice.OneIn(3)) return dice.Among(kTexts);
  // One time in six the number is added as a further piece, so "3" becomes "3|40"; otherwise it
  // replaces the text.
  return (dice.OneIn(6) ? text + "|" : "") + std::to_string(AnyInteger(dice));
}

void Mutate(Json& value, Dice& dice) {
  if (dice.OneIn(10)) {
    const Json otherKinds[] = {nullptr, true, 1, 0.5, "1", Json::Array{1}, Json::MakeObject()};
    value = dice.Among(otherKinds);
  } else if (value.IsBool()) {
    value = !value.AsBool();
  } else if (value.IsInt()) {
    value = AnyInteger(dice);
  } else if (value.IsFloat()) {
    value = dice.Among(kFloats);
  } else if (value.IsArray()) {
    Resize(value.EditItems(), dice);
  } else if (value.IsObject()) {
    Resize(value.EditMembers(), dice);
  } else {
    value = MutateText(value.AsString(), dice);
  }
}

}  // namespace

std::optional<std::string> MutateJsonIn(std::string_view text, int mostChanges, Dice& dice) {
  // Without a brace the rest is empty, doesn't parse, and the caller gets nothing. In "200{...}"
  // the status in front is put back unchanged.
  const std::size_t start = std::min(text.find('{'), text.size());
  auto document = Json::Parse(text.substr(start));
  if (!document) return std::nullopt;
  // Counts down to and including 0, so even a draw of 0 makes one change.
  for (int change = dice.Range(0, mostChanges); change >= 0; --change) {
    std::vector<Json*> values;
    Collect(*document, values);
    Mutate(*dice.Among(values), dice);
  }
  return std::string(text.substr(0, start)) + document->Dump();
}

}  // namespace Marbeck::Fuzz
