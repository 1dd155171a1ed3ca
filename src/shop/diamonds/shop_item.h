#pragma once

#include <optional>
#include <string>

#include "online/commerce/velmora_product_catalog.h"
#include "ui/boxes/item_game.h"

namespace Marbeck::ScriptsUIScene {

/// One card of the shop: a pack of the catalog, or the custom recharge.
class ShopItem : public ItemGame {
 public:
  void InitCatalog(const VelmoraCatalogProduct& product, int slotIndex);
  void InitCustomRecharge(const VelmoraCatalogGroup& group);
  void ShowActivated();

  ItemType itemType = ItemType::Jewel;

 private:
  void OnCreated() override;
  void Fill(std::string title, std::string count, std::string price);
  void GetButtonOnClick();

  VelmoraCatalogProduct catalogProduct;
  std::string catalogIconName = "jewel_2";
  std::optional<VelmoraCatalogGroup> customRechargeGroup;
};

/// The product's name, or else what it grants.
std::string TitleOf(const VelmoraCatalogProduct& product);

}  // namespace Marbeck::ScriptsUIScene
