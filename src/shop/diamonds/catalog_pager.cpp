/*
 * Turns the catalog's pages by a click on an arrow or by a finger lifted near one. Both ways end
 * in ChangeCatalogPage, which drops turns past either end or too soon after the last, then raises
 * pageChanged. Rewind and SetPageCount raise nothing, so their caller has to draw the page itself.
 */
#include "shop/diamonds/catalog_pager.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_space.h"
#include "shop/diamonds/velmora_custom_recharge_dialog.h"
#include "ui/navigation/box_manager.h"

namespace Marbeck::ScriptsUIScene {
namespace {

constexpr const char* kPrevious = "PrevCatalogPageButton";
constexpr const char* kNext = "NextCatalogPageButton";
// Centred on the arrow, so it reaches 43 to each side and 27 up and down.
constexpr Vec2 CatalogPageHitSize{86, 54};
// One tap on an arrow can arrive both as a click and through OnPointer; the pause keeps it from
// turning two pages.
constexpr double CatalogPageInputCooldown = 0.18;  // seconds

bool IsNear(const SceneObject& button, Vec2 point) {
  const Vec2 distance = glm::abs(point - Vec2(button.LocalPosition()));
  return distance.x <= CatalogPageHitSize.x / 2 && distance.y <= CatalogPageHitSize.y / 2;
}

}  // namespace

void CatalogPager::OnCreated() {
  OnSilentClick(kPrevious, [this] { PreviousCatalogPage(); });
  OnSilentClick(kNext, [this] { NextCatalogPage(); });
  Service<Input>().pointer.Connect(this, &CatalogPager::OnPointer);
}

void CatalogPager::SetPageCount(int count) {
  // At least one page, even for an empty catalog, or the upper limit of the clamp in
  // ChangeCatalogPage would fall below 0.
  catalogPageCount = std::max(1, count);
  currentCatalogPage = std::min(currentCatalogPage, catalogPageCount - 1);
  UpdateControls();
}

/// The arrows are small, so a finger lifted near one counts too.
void CatalogPager::OnPointer(const PointerInput& input) {
  // The pointer signal isn't tied to a button, so the pager itself must ignore lifts meant for
  // another screen or the dialog on top.
  const bool isCovered = CurrentModule() != UISceneModuleType::Shop || VelmoraCustomRechargeDialog::Instance();
  if (input.action != PointerAction::Up || !IsActive() || isCovered) return;
  const Vec2 point = CanvasToLocal(Object(), WindowToCanvas(input.pixel));
  if (IsNear(Part(kPrevious), point)) PreviousCatalogPage();
  if (IsNear(Part(kNext), point)) NextCatalogPage();
}

void CatalogPager::ChangeCatalogPage(int direction) {
  const int page = std::clamp(currentCatalogPage + direction, 0, catalogPageCount - 1);
  if (page == currentCatalogPage || Time::Real() - lastCatalogPageInputTime < CatalogPageInputCooldown) return;
  // Set before the signal, because listeners read Page() to know what to draw.
  currentCatalogPage = page;
  lastCatalogPageInputTime = Time::Real();
  PlaySound(SoundName::ButtonClick);
  Log::Info("[Shop] Catalog page changed. page={}/{}", page + 1, catalogPageCount);
  UpdateControls();
  pageChanged.Raise();
}

void CatalogPager::UpdateControls() {
  Object().SetActive(catalogPageCount > 1);
  Part<Button>(kPrevious).SetInteractable(currentCatalogPage > 0);
  Part<Button>(kNext).SetInteractable(currentCatalogPage < catalogPageCount - 1);
  SetText("CatalogPageText", fmt::format("{} / {}", currentCatalogPage + 1, catalogPageCount));
}

}  // namespace Marbeck::ScriptsUIScene
