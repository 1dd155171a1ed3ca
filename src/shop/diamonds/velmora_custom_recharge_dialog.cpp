/*
 * Lets the player type a dollar amount, shows the diamonds it should give and starts the checkout.
 * Each change of the field runs RefreshEstimate, which enables the pay button only for an amount
 * that CheckAmount accepts. Pay checks once more and locks the field and the button until
 * OnCheckoutAnswer closes the dialog or shows the error and unlocks them.
 */
#include "shop/diamonds/velmora_custom_recharge_dialog.h"

#include <limits>

#include "online/commerce/purchase_redirector.h"
#include "platform/core/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"

namespace Marbeck::ScriptsUIScene {

using Catalog = VelmoraProductCatalog;

void VelmoraCustomRechargeDialog::Show(const VelmoraCatalogGroup& group, std::string_view defaultAmount) {
  if (auto* open = Instance()) open->Close();
  auto* dialog = Templates::Instantiate<VelmoraCustomRechargeDialog>("Shop/VelmoraCustomRechargeDialog");
  // Set before Open, which needs the group for the fallback amount and the first estimate.
  dialog->group = group;
  dialog->Open(defaultAmount);
}

void VelmoraCustomRechargeDialog::Close() {
  Object().SetActive(false);
  Object().Destroy();
}

void VelmoraCustomRechargeDialog::Open(std::string_view defaultAmount) {
  RegisterInstance();
  OnSilentClick("CancelButton", [this] { Close(); });
  OnSilentClick("PayButton", [this] { Pay(); });
  InputField& input = Part<InputField>("AmountInput");
  // The value goes in before onChanged is connected, so the first estimate comes from the explicit
  // call at the end.
  input.SetValue(Catalog::NormalizeAmount(defaultAmount, Catalog::GetCustomRechargeDefaultAmount(group)));
  input.onChanged.Connect(this, [this](const std::string&) { RefreshEstimate(); });
  input.Focus();
  RefreshEstimate();
}

std::string VelmoraCustomRechargeDialog::Amount() const {
  return Catalog::NormalizeAmount(Part<InputField>("AmountInput").Value(), "");
}

Catalog::RangeCheck VelmoraCustomRechargeDialog::CheckAmount() const {
  // The estimate stops at the largest count, and the dialog must not promise less than what is paid for.
  const bool isCountable = Catalog::EstimateCustomRechargeCoins(group, Amount()) < std::numeric_limits<int>::max();
  // An estimate of exactly the largest int is refused too, since it can't be told from one that
  // was cut off there.
  if (!isCountable) return {false, "Please enter a valid USD amount."};
  return Catalog::IsCustomRechargeAmountInRange(group, Amount());
}

void VelmoraCustomRechargeDialog::RefreshEstimate() {
  const auto [isValid, message] = CheckAmount();
  const int diamonds = isValid ? Catalog::EstimateCustomRechargeCoins(group, Amount()) : 0;
  SetText("Estimate", "Estimated Diamonds: " + std::to_string(diamonds));
  SetText("Status", message);
  Part<Button>("PayButton").SetInteractable(isValid);
}

// Leaves CancelButton alone, so the dialog can still be closed while a checkout runs.
void VelmoraCustomRechargeDialog::SetBusy(bool isBusy) {
  Part<Button>("PayButton").SetInteractable(!isBusy);
  Part<InputField>("AmountInput").SetInteractable(!isBusy);
}

void VelmoraCustomRechargeDialog::Pay() {
  // Refreshing shows the reason for the refusal and disables the button.
  if (!CheckAmount().inRange) return RefreshEstimate();
  SetBusy(true);
  SetText("Status", "Creating payment...");
  PurchaseRedirector::OpenCustomRecharge(Amount(), "shop_custom_dialog", this,
                                         std::bind_front(&VelmoraCustomRechargeDialog::OnCheckoutAnswer, this));
}

void VelmoraCustomRechargeDialog::OnCheckoutAnswer(bool ok, const std::string& errorCode, const std::string& message) {
  if (ok) return Close();
  // An empty code with the message "declined" reads "payment_failed: declined"; without a message
  // the code stands alone.
  SetText("Status", (errorCode.empty() ? "payment_failed" : errorCode) + (message.empty() ? "" : ": " + message));
  // Enables the button without a new check: the field was locked since Pay, so it still holds the
  // amount that passed.
  SetBusy(false);
}

}  // namespace Marbeck::ScriptsUIScene
