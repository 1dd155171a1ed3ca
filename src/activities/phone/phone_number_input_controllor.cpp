/*
 * Takes a phone number, stores it in the profile and then runs the callback of whoever asked for
 * it. Ask connects that callback and opens the box, and hiding the box drops it again, so a
 * callback lasts for one opening. A malformed number keeps the box open and shows a short hint.
 */
#include "activities/phone/phone_number_input_controllor.h"

#include <algorithm>

#include "data/profile/player_data.h"
#include "platform/core/log.h"
#include "platform/ui/input_field.h"
#include "ui/navigation/box_manager.h"

namespace Marbeck::ScriptsUIScene {
namespace {

constexpr std::size_t kDigitCount = 11;
constexpr float kHintSeconds = 0.8f;
constexpr const char* kHideHint = "HideNumDisableText";

bool IsPhoneNumber(std::string_view text) {
  // Takes plain digits only, without spaces or signs: a plus and ten digits have the right length
  // but are refused.
  return text.size() == kDigitCount && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void PhoneNumberInputControllor::Ask(const Referable* owner, std::function<void()> onCommitted) {
  Instance()->CommitPhoneNumCallBack.Connect(owner, std::move(onCommitted));
  ShowModule(UISceneModuleType::PhoneNumberInput);
}

void PhoneNumberInputControllor::Init() {
  RegisterInstance();
  CloseOnClick();
  OnClick("CommitButton", [this] { ConfirmPhoneNumber(); });
}

void PhoneNumberInputControllor::Hide() {
  PopupBox::Hide();
  // Otherwise the callback of an abandoned request would run when a number is committed for a
  // later one.
  CommitPhoneNumCallBack.Clear();
}

void PhoneNumberInputControllor::ConfirmPhoneNumber() {
  const std::string number = Part<InputField>("PhoneNumInput").Value();
  if (!IsPhoneNumber(number)) return ShowNumDisableText();
  PlayerData::Instance().SetPhoneNumber(number);
  // Has to come before Hide, which clears the callbacks, and after the number is stored, so that
  // they can read it.
  CommitPhoneNumCallBack.Raise();
  Hide();
}

void PhoneNumberInputControllor::ShowNumDisableText() {
  Log::Info("ShowNumDisableText");
  SetShown("NumDisableText", true);
  // Restarts the time for a repeated mistake. Without it, a second one 0.5 seconds after the first
  // would lose its hint after 0.3 seconds.
  CancelCalls(kHideHint);
  CallAfter(kHintSeconds, [this] { SetShown("NumDisableText", false); }, kHideHint);
}

}  // namespace Marbeck::ScriptsUIScene
