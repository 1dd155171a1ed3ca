#pragma once

#include <functional>

#include "platform/core/service.h"
#include "platform/core/signal.h"
#include "ui/boxes/ui_box_base.h"

namespace Marbeck::ScriptsUIScene {

/// Asks for the phone number that a real-world prize goes to.
class PhoneNumberInputControllor : public PopupBox, public Registered<PhoneNumberInputControllor> {
 public:
  /// Opens the box. `onCommitted` runs once a valid number is stored, and is dropped if the box closes first.
  static void Ask(const Referable* owner, std::function<void()> onCommitted);

  void Init() override;
  void Hide() override;

 private:
  void ConfirmPhoneNumber();
  void ShowNumDisableText();

  Signal<> CommitPhoneNumCallBack;
};

}  // namespace Marbeck::ScriptsUIScene
