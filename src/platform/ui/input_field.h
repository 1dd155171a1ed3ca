#pragma once

#include <string>

#include "platform/core/signal.h"
#include "platform/input/input.h"
#include "platform/ui/pointer_handler.h"

namespace Marbeck::Platform {

class Text;

enum class ContentType { Standard, EmailAddress, Password, IntegerNumber, DecimalNumber };

/// One line of text that the player edits.
class InputField : public PointerHandler {
 public:
  ContentType contentType = ContentType::Standard;
  int characterLimit = 254;
  /// Shows the value; left-aligned, with a rectangle.
  Handle<Text> label;
  /// Shown while there is no value.
  Handle<Text> placeholder;

  Signal<const std::string&> onChanged;
  /// Enter was pressed.
  Signal<> onSubmit;

  void Describe(Fields& fields) override;

  std::string Value() const;
  void SetValue(std::string_view value);
  /// Takes the keyboard, with the value selected so that typing replaces it.
  void Focus();
  bool IsFocused() const;

  void Type(std::string_view text);
  void Press(Key key);
  void OnPointerDown(const PointerEvent& event) override;

 private:
  void OnEnabled() override { Show(); }
  void OnLateFrame() override { Show(); }
  bool Accepts(char32_t character, std::u32string_view value) const;
  void Erase(std::size_t index);
  void Change(std::u32string value, std::size_t caret);
  void MoveCaret(std::size_t caret);
  void ShowValue();
  void Show();

  std::u32string value_;
  std::size_t caret_ = 0;
  std::size_t firstShown_ = 0;
  bool allSelected_ = false;
  bool shownFocused_ = false;
  double caretMovedAt_ = 0;
};

}  // namespace Marbeck::Platform
