/*
 * Runs the shop box: shows the catalog a page at a time and hides what lies beneath while it is
 * open. Show draws the products already known, then asks for fresh ones and rebuilds when they
 * come. RebuildCatalogItems takes over the products and sets the page count, and RenderPage
 * replaces the items, also when the pager turns. Hide puts back what CoverScreensBelow recorded,
 * so the two must come in pairs.
 */
#include "shop/diamonds/shop_controllor.h"

#include <algorithm>
#include <utility>

#include "data/game_gui.h"
#include "data/profile/player_data.h"
#include "online/collect_info_event.h"
#include "platform/core/fields.h"
#include "shop/diamonds/catalog_pager.h"
#include "shop/diamonds/shop_item.h"
#include "shop/diamonds/velmora_custom_recharge_dialog.h"
#include "shop/shop_links.h"
#include "ui/links/lobby_view.h"

namespace Marbeck::ScriptsUIScene {

void ShopControllor::Describe(Fields& fields) {
  fields.Required("ItemContainer", ItemContainer);
  fields.Required("Pager", pager_);
  fields("ItemLength", ItemLength);
  fields("CatalogVisibleWidth", CatalogVisibleWidth);
  fields("MinCatalogItemScale", MinCatalogItemScale);
}

void ShopControllor::Init() {
  RegisterInstance();
  OnSilentClick("CloseButton", [this] { CloseBtnOnClick(); });
  pager_->pageChanged.Connect(this, &ShopControllor::RenderPage);
}

void ShopControllor::Show() {
  isOpen_ = true;
  CoverScreensBelow();
  Service<CurrencyBar>().ChangeLayer();
  PopupBox::Show();

  // Comes before the rebuild, which draws whatever page the pager is on.
  pager_->Rewind();
  RebuildCatalogItems();
  VelmoraProductCatalog::Refresh(this, [this](bool hasProducts) {
    // An answer that comes after closing is dropped, and one without products leaves the first
    // drawing in place. A rebuild keeps the player's page if it still exists.
    if (hasProducts && isOpen_) RebuildCatalogItems();
  });
  CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::Shop,
                              {"Level", std::to_string(PlayerData::Instance().GetSelectedLevel())});
}

void ShopControllor::Hide() {
  isOpen_ = false;
  if (auto* dialog = VelmoraCustomRechargeDialog::Instance()) dialog->Close();
  UncoverScreensBelow();
  PopupBox::Hide();
  Service<CurrencyBar>().ChangeLayer();
  // Emptied before the call, so the action runs once and may itself set another.
  if (const auto action = std::exchange(onClosed, {})) action();
}

void ShopControllor::CloseBtnOnClick() {
  if (isOpen_) Close();
}

void ShopControllor::RefreshDoubleCoinShow() {
  // Only the items of the current page exist, so the one sought may be missing.
  const auto item =
      std::ranges::find(shopItemList, ItemType::DoubleCoin, [](ShopItem* each) { return each->itemType; });
  if (isOpen_ && item != shopItemList.end()) (*item)->ShowActivated();
}

void ShopControllor::CoverScreensBelow() {
  // Has to be asked before the heroes are hidden, or they would never come back.
  mainModelWasActive = Service<LobbyView>().AreHeroesShown();
  Service<LobbyView>().HideHeroes();
  levelInfoRightContent = Service<ShopLevelBox>().RightColumn();
  if (!levelInfoRightContent) return;
  levelInfoRightContentWasActive = levelInfoRightContent->ActiveSelf();
  levelInfoRightContent->SetActive(false);
}

void ShopControllor::UncoverScreensBelow() {
  // Clearing the pointer keeps a second call from touching the column again.
  SceneObject* column = std::exchange(levelInfoRightContent, nullptr);
  if (column) column->SetActive(levelInfoRightContentWasActive);
  Service<LobbyView>().SetHeroesShown(mainModelWasActive);
}

void ShopControllor::RebuildCatalogItems() {
  currentCatalogProducts = VelmoraProductCatalog::GetCoinPackProducts();
  currentCustomRechargeGroup = VelmoraProductCatalog::TryGetCustomRechargeGroup();
  // Rounds up: with 4 to a page, 9 slots give (9 + 3) / 4 = 3 pages. Both the products and the
  // group must be set by now, since SlotCount reads them.
  pager_->SetPageCount((SlotCount() + CatalogItemsPerPage - 1) / CatalogItemsPerPage);
  SetShown("EmptyNotice", SlotCount() == 0);
  RenderPage();
}

// The custom recharge takes the one slot after the products, and isn't offered without any.
int ShopControllor::SlotCount() const {
  if (currentCatalogProducts.empty()) return 0;
  return static_cast<int>(currentCatalogProducts.size()) + (currentCustomRechargeGroup ? 1 : 0);
}

void ShopControllor::RenderPage() {
  for (ShopItem* item : std::exchange(shopItemList, {})) {
    // Hidden first, so that old items don't show beside the new ones even if Destroy takes effect
    // later.
    item->Object().SetActive(false);
    item->Object().Destroy();
  }
  const int first = pager_->Page() * CatalogItemsPerPage;
  const int count = std::min(SlotCount() - first, CatalogItemsPerPage);
  // The centres of the first and last items on a full page are one item length fewer apart than
  // there are items.
  const float fit = CatalogVisibleWidth / (ItemLength * (CatalogItemsPerPage - 1));
  // Only a full page shrinks to fit, and never below MinCatalogItemScale; a shorter page keeps its
  // full size.
  const float scale = count == CatalogItemsPerPage && fit < 1 ? std::max(MinCatalogItemScale, fit) : 1;
  // Centres the row on 0: three items of length 200 at scale 1 stand at -200, 0 and 200, and two
  // at -100 and 100.
  for (int i = 0; i < count; ++i) AddItem(first + i, scale * ItemLength * (i - (count - 1) / 2.0f), scale);
}

void ShopControllor::AddItem(int slot, float x, float scale) {
  SceneObject& object = *screens.ShowScreen(GameGUI::Instance().TemplateOf("shopItem"), ItemContainer);
  object.SetLocalPosition({x, 0, 0});
  object.SetLocalScale(Vec3(scale));
  ShopItem& item = *object.Get<ShopItem>();
  // A slot past the products exists only when SlotCount has counted the group, so the group can be
  // dereferenced below.
  if (slot < std::ssize(currentCatalogProducts)) {
    object.SetName("ShopItem" + std::to_string(slot + 1));
    item.InitCatalog(currentCatalogProducts[slot], slot);
  } else {
    object.SetName("ShopItemCustom");
    item.InitCustomRecharge(*currentCustomRechargeGroup);
  }
  shopItemList.emplace_back(item);
}

}  // namespace Marbeck::ScriptsUIScene
