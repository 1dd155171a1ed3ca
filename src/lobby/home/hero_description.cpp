/*
 * Cleans up the line breaks of a description and adds one if there is none, at the end of the
 * first sentence or else at the space nearest the middle.
 */
#include "lobby/home/hero_description.h"

#include "data/namespaces.h"
#include "platform/text/strings.h"

namespace Marbeck::ScriptsUI {
namespace {

constexpr std::size_t kShortestBrokenText = 25;

std::string BreakAt(std::string_view text, std::size_t space) {
  return std::string(Trim(text.substr(0, space))) + '\n' + std::string(Trim(text.substr(space + 1)));
}

/// The first of two that are equally near.
std::size_t SpaceNearestMiddle(std::string_view text) {
  const std::size_t middle = text.size() / 2;
  const std::size_t before = text.rfind(' ', middle);
  const std::size_t after = text.find(' ', middle);
  // npos is the largest value, so the minimum is the space that was found, or npos if there is
  // none.
  if (before == text.npos || after == text.npos) return std::min(before, after);
  return middle - before <= after - middle ? before : after;
}

}  // namespace

std::string FormatHeroDescriptionText(std::string_view description) {
  const std::string text(Trim(ReplaceAll(ReplaceAll(description, R"(\n)", "\n"), "\r", "")));
  if (text.find('\n') != text.npos) return text;
  // In "Fast. Likes ice" the stop is at 4 and the break replaces the space at 5, so the full stop
  // stays on the first line.
  if (const std::size_t stop = text.find(". "); stop != text.npos && stop > 0) return BreakAt(text, stop + 1);

  const std::size_t space = SpaceNearestMiddle(text);
  return text.size() < kShortestBrokenText || space == text.npos ? text : BreakAt(text, space);
}

}  // namespace Marbeck::ScriptsUI
