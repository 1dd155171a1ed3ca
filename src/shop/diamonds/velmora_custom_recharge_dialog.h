#pragma once

#include <string>

#include "online/commerce/velmora_product_catalog.h"
#include "ui/boxes/ui_view.h"

namespace Marbeck::ScriptsUIScene {

/// The dialog, over everything else, in which the player types an amount of dollars to buy diamonds for.
class VelmoraCustomRechargeDialog : public UIView, public Registered<VelmoraCustomRechargeDialog> {
 public:
  /// Replaces the dialog that is open, if any.
  static void Show(const VelmoraCatalogGroup& group, std::string_view defaultAmount);
  void Close();

 private:
  void Open(std::string_view defaultAmount);
  std::string Amount() const;
  VelmoraProductCatalog::RangeCheck CheckAmount() const;
  void RefreshEstimate();
  void SetBusy(bool isBusy);
  void Pay();
  void OnCheckoutAnswer(bool ok, const std::string& errorCode, const std::string& message);

  VelmoraCatalogGroup group;
};

}  // namespace Marbeck::ScriptsUIScene
