/*
 * Dims what lies under the current box with two images on one canvas. `Show` adopts the module's
 * style if it has one, switches the needed images on and fades one of them to the adopted colour.
 * Whatever the style leaves out carries over from the call before.
 */
#include "ui/navigation/translucent_ui_mask_manager.h"

#include "platform/core/fields.h"
#include "platform/core/tween.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_handler.h"

namespace Marbeck::ScriptsUI {
namespace {

constexpr float kReferenceAspect = 5.0f / 3;

}  // namespace

void TranslucentUIMaskManager::Describe(Fields& fields) {
  fields.Required("blackBg", blackBg);
  fields.Required("imgBG", imgBG);
}

void TranslucentUIMaskManager::Init() {
  RegisterInstance();
  Object().SetActive(true);
  Object().SetLocalPosition(kZero);
  imgBG->Object().SetActive(false);
  blackBg->Object().SetActive(false);
  canvas = Object().GetInParent<Canvas>();
}

void TranslucentUIMaskManager::Show(UISceneModuleType dialogType, float showTime) {
  using enum UISceneModuleType;
  // Set on every call, apart from the style, so the images catch touches again after
  // `GiftPackage`.
  imgBG->raycastTarget = blackBg->raycastTarget = dialogType != GiftPackage;
  if (const auto style = RowOf(dialogType).dimmer) Adopt(*style);

  imgBG->Object().SetActive(maskType != MaskType::BlackBG);
  blackBg->Object().SetActive(maskType != MaskType::ImageBG);
  // The picture is opaque, so it stays under the screen that the tutorial is pointing at.
  if (maskType != MaskType::BlackBG && dialogType != UIGuide) imgBG->Object().SetLayer(layer);
  if (maskType == MaskType::ImageBG) {
    Fade(*imgBG, "ImageBgTween", showTime);
  } else {
    // With `Both`, the picture is switched on too, but only the veil fades.
    Fade(*blackBg, "BlackBgTween", showTime);
    SetLayer(layer);
  }

  isPictureMirrored_ = dialogType == LevelInfo || dialogType == CharacterDetail;
  FitPicture();
}

void TranslucentUIMaskManager::SetLayer(int newLayer) {
  blackBg->Object().SetLayer(newLayer);
}

void TranslucentUIMaskManager::Adopt(const DimmerStyle& style) {
  maskType = style.maskType;
  // After `Shop` has set 13, `MainInterface` brings no layer and 13 stays in force.
  layer = style.layer.value_or(layer);
  color = style.dims ? showColor : hideColor;
  canvas->sortingOrder = style.canvasOrder;
  imgBG->Object().GetOrAdd<TouchArea>().SetEnabled(style.hasCollider);
}

void TranslucentUIMaskManager::Fade(Image& image, std::string id, float seconds) {
  // An unfinished fade of the same image would otherwise go on writing its colour against the new
  // one.
  Tweens::Kill(id);
  const auto get = [&image] { return image.color; };
  const auto set = [&image](Color value) { image.color = value; };
  Tweens::To(image, get, set, color, seconds).SetId(std::move(id));
}

/// A window can change its shape at any time, so the picture is fitted every frame.
void TranslucentUIMaskManager::FitPicture() {
  const float aspect = Service<Screen>().Aspect();
  // The two ratios are reciprocal, so the larger is at least 1 and the picture never shrinks. An
  // aspect of 2 gives max(0.83, 1.2) = 1.2, and 1.25 gives max(1.33, 0.75) = 1.33.
  const float diffScreenScale = std::max(kReferenceAspect / aspect, aspect / kReferenceAspect);
  imgBG->Object().SetLocalScale({isPictureMirrored_ ? -diffScreenScale : diffScreenScale, diffScreenScale, 1});
}

}  // namespace Marbeck::ScriptsUI
