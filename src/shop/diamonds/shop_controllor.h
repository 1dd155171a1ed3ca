/*
 * Declares the box that sells diamonds, with its cards, the pager over them and one action to run
 * at closing. The catalog's products and the optional custom recharge group are kept beside the
 * handles of the cards. Other code reaches the box through Registered, as the gift box does to let
 * a race go on once the shop closes.
 */
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "online/commerce/velmora_product_catalog.h"
#include "ui/boxes/screen_cloner.h"

namespace Marbeck::ScriptsUIScene {

class CatalogPager;
class ShopItem;

/// The diamond shop: the catalog's packs, four to a page, and then the custom recharge.
class ShopControllor : public PopupBox, public Registered<ShopControllor> {
 public:
  static constexpr int CatalogItemsPerPage = 4;

  void Describe(Fields& fields) override;
  void Init() override;
  void Show() override;
  void Hide() override;

  /// Runs `action` once, when the shop next closes.
  void SetOnClosed(std::function<void()> action) { onClosed = std::move(action); }
  void RefreshDoubleCoinShow();

  ScreenCloner screens;

 private:
  void CloseBtnOnClick();
  void CoverScreensBelow();
  void UncoverScreensBelow();

  void RebuildCatalogItems();
  int SlotCount() const;
  void RenderPage();
  void AddItem(int slot, float x, float scale);

  Handle<SceneObject> ItemContainer;
  Handle<CatalogPager> pager_;
  float ItemLength = 140;
  // Equals CatalogItemsPerPage * ItemLength, 4 * 140 = 560, so a change to one of the three
  // affects the other two.
  float CatalogVisibleWidth = 560;
  float MinCatalogItemScale = 0.58f;

  std::vector<VelmoraCatalogProduct> currentCatalogProducts;
  std::optional<VelmoraCatalogGroup> currentCustomRechargeGroup;
  std::vector<Handle<ShopItem>> shopItemList;

  // Holds one action at most: a second SetOnClosed before the shop closes replaces the first.
  std::function<void()> onClosed;
  bool isOpen_ = false;
  bool mainModelWasActive = false;
  Handle<SceneObject> levelInfoRightContent;
  bool levelInfoRightContentWasActive = false;
};

}  // namespace Marbeck::ScriptsUIScene
