/*
 * Edits one line of text and shows the part that fits in its label. Typing and erasing go through
 * Change, which stores the value, moves the caret and then raises onChanged. The value is held as
 * UTF-32, so the caret and erasures count code points, and UTF-8 is used just at the borders. Show
 * runs on each late frame to keep the blink and the focus up to date.
 */
#include "platform/ui/input_field.h"

#include "platform/core/fields.h"
#include "platform/core/time.h"
#include "platform/text/utf8.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

namespace Marbeck::Platform {
namespace {

constexpr char32_t kMask = U'•';
constexpr char32_t kDeleteCode = 0x7f;
constexpr double kBlinkSeconds = 1;

}  // namespace

void InputField::Describe(Fields& fields) {
  PointerHandler::Describe(fields);
  fields("contentType", contentType);
  fields("characterLimit", characterLimit);
  fields("label", label);
  fields("placeholder", placeholder);
}

std::string InputField::Value() const {
  return EncodeUtf8(value_);
}

void InputField::SetValue(std::string_view value) {
  const std::u32string decoded = DecodeUtf8(value);
  // Accepts isn't consulted here, so the content type and the limit apply to typed text alone.
  Change(decoded, decoded.size());
}

void InputField::Focus() {
  // The focus comes first, because the key press lays out the label according to it.
  Service<EventSystem>().SetFocus(this);
  Press(Key::SelectAll);
}

bool InputField::IsFocused() const {
  return Service<EventSystem>().Focused() == this;
}

void InputField::Type(std::string_view text) {
  std::u32string value = allSelected_ ? U"" : value_;
  const std::size_t start = allSelected_ ? 0 : caret_;
  std::size_t caret = start;
  for (const char32_t character : DecodeUtf8(text)) {
    // Each character is tested against the value so far: with a limit of 5, typing "xyz" after
    // "abc" gives "abcxy".
    if (Accepts(character, value)) value.insert(caret++, 1, character);
  }
  // If no character was accepted, the old value and its selection stay.
  if (caret != start) Change(std::move(value), caret);
}

void InputField::Press(Key key) {
  switch (key) {
    case Key::Left:
      return MoveCaret(caret_ > 0 && !allSelected_ ? caret_ - 1 : 0);
    case Key::Right:
      // MoveCaret clamps this at the end of the value.
      return MoveCaret(caret_ + 1);
    case Key::Home:
      return MoveCaret(0);
    case Key::End:
      return MoveCaret(value_.size());
    case Key::Backspace:
      // At the start, npos fails the range check in Erase, so nothing is removed unless all is
      // selected.
      return Erase(caret_ > 0 ? caret_ - 1 : value_.npos);
    case Key::Delete:
      return Erase(caret_);
    case Key::SelectAll:
      MoveCaret(value_.size());
      // Set after MoveCaret, which clears the flag.
      allSelected_ = !value_.empty();
      return;
    case Key::Enter:
      return onSubmit.Raise();
    default:
      return;
  }
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Service<EventSystem>().SetFocus(this);
  if (!label) return;
  const float x = CanvasToLocal(label->Object(), event.position).x - Rect::AreaOf(label->Object()).min.x;
  // A character counts as passed once the touch is beyond its middle: with its pen at 20 and an
  // advance of 10, a touch at 26 lands after it and one at 24 before it.
  const auto isBefore = [x](const PlacedCharacter& placed) { return placed.pen.x + placed.advance / 2 < x; };
  // The label holds just the visible part, so its first index is added.
  MoveCaret(firstShown_ + std::ranges::count_if(label->Layout().characters, isBefore));
}

bool InputField::Accepts(char32_t character, std::u32string_view value) const {
  if (std::ssize(value) >= characterLimit) return false;
  const bool isDigit = character >= U'0' && character <= U'9';
  if (contentType == ContentType::IntegerNumber) return isDigit;
  if (contentType == ContentType::DecimalNumber)
    return isDigit || (character == U'.' && value.find(U'.') == value.npos);
  return character >= U' ' && character != kDeleteCode;
}

void InputField::Erase(std::size_t index) {
  if (allSelected_) return Change({}, 0);
  if (index < value_.size()) Change(std::u32string(value_).erase(index, 1), index);
}

void InputField::Change(std::u32string value, std::size_t caret) {
  const bool changed = value != value_;
  value_ = std::move(value);
  MoveCaret(caret);
  // Raised last, so a handler that reads or sets the value finds the field consistent.
  if (changed) onChanged.Raise(Value());
}

void InputField::MoveCaret(std::size_t caret) {
  caret_ = std::min(caret, value_.size());
  allSelected_ = false;
  // Restarts the blink, which keeps the caret lit right after it moves.
  caretMovedAt_ = Time::Real();
  if (label) ShowValue();
  Show();
}

/// Shows as much of the value as fits around the caret, or from its start while the field rests.
void InputField::ShowValue() {
  // One mask for each character keeps caret positions valid for the masked text.
  const std::u32string shown = contentType == ContentType::Password ? std::u32string(value_.size(), kMask) : value_;
  const float room = Rect::AreaOf(label->Object()).Size().x;
  const TextFormat format{.fontSize = label->fontSize, .minFontSize = label->fontSize, .bold = label->bold};
  const auto fits = [&](std::size_t from, std::size_t to) {
    return LayOutText(std::u32string_view(shown).substr(from, to - from), format, label->FontInUse()).size.x <= room;
  };
  shownFocused_ = IsFocused();
  std::size_t end = shownFocused_ ? caret_ : 0;
  // The start moves right until the text up to the caret fits, then back while the whole tail
  // fits, and last the end grows. With room for 4 equal characters, a start of 0 and the caret at
  // 10 of 12, characters 6 to 10 are shown.
  firstShown_ = std::min(firstShown_, end);
  while (firstShown_ < end && !fits(firstShown_, end)) ++firstShown_;
  while (firstShown_ > 0 && fits(firstShown_ - 1, shown.size())) --firstShown_;
  while (end < shown.size() && fits(firstShown_, end + 1)) ++end;
  label->text = EncodeUtf8(shown.substr(firstShown_, end - firstShown_));
}

void InputField::Show() {
  if (placeholder) placeholder->SetEnabled(value_.empty());
  if (!label) return;
  const bool focused = IsFocused();
  // The focus can change without a call to this field, so the difference is caught here.
  if (focused != shownFocused_) ShowValue();
  const bool lit = std::fmod(Time::Real() - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds / 2;
  label->selected = focused && allSelected_;
  // The label counts from its first visible character; while focused, ShowValue keeps firstShown_
  // at or before the caret, so the difference can't wrap.
  label->caret = focused && lit && !allSelected_ ? std::optional(caret_ - firstShown_) : std::nullopt;
}

}  // namespace Marbeck::Platform
