/*
 * Types into a small form with two input fields and a button and checks value, caret, focus and
 * displayed text. The constructor taps the Mail field, so tests start with it focused and can type
 * straight away. Keys and text arrive as separate signals, as they do from a real keyboard.
 */
#include "platform/ui/input_field.h"

#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "tests/platform/ui/canvas_test.h"

namespace Marbeck {
namespace {

class Form : public CanvasTest {
 protected:
  Form() {
    // Mail shows its value in a child named by its label, while Secret has an empty label and
    // shows it in the Text on its own object.
    Build(R"(
      {"name": "Mail", "position": [0, 100], "Rect": {"size": [200, 40]},
       "InputField": {"label": "MailText", "placeholder": "Hint"}, "children": [
        {"name": "Hint", "Text": {"text": "Email"}},
        {"name": "MailText", "Rect": {"anchor": "Stretch"}, "Text": {"align": "Left"}}]},
      {"name": "Secret", "Rect": {"size": [200, 40]}, "InputField": {"label": "", "contentType": "Password"}, "Text": {}},
      {"name": "Go", "position": [0, -100], "Rect": {"size": 40}, "Button": {"keys": ["Enter", "Space"]}})");
    Tap({0, 100});
  }
  static void Type(std::string_view text) { Service<Input>().text.Raise(text); }
  InputField& Mail() { return The<InputField>("Mail"); }
};

TEST_F(Form, EditsByCharacterAtTheCaret) {
  EXPECT_TRUE(The<Text>("Hint").Enabled());
  Type("aéc\n");
  EXPECT_FALSE(The<Text>("Hint").Enabled());
  // The line break was not taken, so the caret stands after "aéc". Left and Backspace remove the
  // two-byte é as one character and "b" gives "abc". At the start Backspace has nothing to remove,
  // and Delete takes the "a".
  Hit(Key::Left);
  Hit(Key::Backspace);
  Type("b");
  Hit(Key::Home);
  Hit(Key::Backspace);
  Hit(Key::Delete);
  EXPECT_EQ(Mail().Value(), "bc");
  // The field spans -100 to 100, so taps at -99 and 99 put the caret before and after the text.
  Tap({-99, 100});
  Type("<");
  Tap({99, 100});
  Type(">");
  EXPECT_EQ(Mail().Value(), "<bc>");
}

TEST_F(Form, TabMovesOnSelectingAndThePasswordNeverShows) {
  Type("old");
  Hit(Key::Tab);
  Type("pwé");
  EXPECT_EQ(The<InputField>("Secret").Value(), "pwé");
  EXPECT_EQ(The<Text>("Secret").text, "•••");
  // The second Tab returns to Mail, passing over the button. Arriving by Tab selects the value, so
  // "new" replaces "old" instead of following it.
  Hit(Key::Tab);
  Type("new");
  EXPECT_EQ(Mail().Value(), "new");
}

TEST_F(Form, LongValueSlidesToKeepTheCaretInView) {
  Type("somebody.with.a.long.name@example.org");
  // With the caret at the end, the label holds the tail of the value that fits in 200 units. Once
  // focus leaves, it shows the beginning again.
  EXPECT_THAT(The<Text>("MailText").text, testing::EndsWith("example.org"));
  EXPECT_LE(The<Text>("MailText").Layout().size.x, 200);
  Hit(Key::Tab);
  RunFrames();
  EXPECT_THAT(The<Text>("MailText").text, testing::StartsWith("somebody"));
}

TEST_F(Form, NumbersAreFilteredAndLimited) {
  Mail().contentType = ContentType::DecimalNumber;
  Mail().characterLimit = 5;
  std::vector<std::string> changes;
  Mail().onChanged.Connect([&](const std::string& value) { changes.push_back(value); });
  // The dollar sign and the second point are dropped and the limit of 5 cuts the rest to "12.34".
  // The later "7" does not fit, and the rejected "x" must leave the selected text alone, so one
  // change is reported.
  Type("$12.3.456");
  Type("7");
  Hit(Key::SelectAll);
  Type("x");
  EXPECT_THAT(changes, testing::ElementsAre("12.34"));
}

TEST_F(Form, OnlyEnterGetsPastTheFieldAndAHiddenOneHearsNothing) {
  int clicks = 0;
  The<Button>("Go").onClick.Connect([&] { ++clicks; });
  Hit(Key::Space);
  EXPECT_EQ(clicks, 0);
  Hit(Key::Enter);
  EXPECT_EQ(clicks, 1);
  Object("Mail").SetActive(false);
  Type("x");
  EXPECT_EQ(Mail().Value(), "");
}

}  // namespace
}  // namespace Marbeck
