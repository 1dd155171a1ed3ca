/*
 * Lets a finger slide back and forth on its object while enabled, unless FirstIn is set or the
 * platform setting declines. The guide is a child that is reused if present and instantiated
 * otherwise. It takes over the object's layer, and that layer also picks the sorting orders of its
 * parts.
 */
#include "lobby/guide/finger_guide_effect.h"

#include "platform/core/fields.h"
#include "platform/core/templates.h"
#include "platform/core/tween.h"
#include "platform/render/visual.h"
#include "platform/ui/canvas.h"
#include "ui/global_const.h"
#include "ui/shell/platform_setting.h"

namespace Marbeck::ScriptsUI {
namespace {

/// The sorting orders of the effect's three parts on one layer.
struct Orders {
  int layer;
  int finger;
  int circle;
  int background;
};

// In each row the finger sorts above the circle and the circle above the background. Even with the
// glow 8 lower the rows don't overlap: layer 11 spans 23 to 39, between 19 and 43.
constexpr Orders kOrders[] = {{5, 19, 18, 1}, {11, 39, 38, 31}, {12, 59, 58, 51}, {13, 79, 78, 71}, {14, 99, 98, 91}};
constexpr int kGlowBelowBackground = 8;

void SetSortingOrder(const SceneObject* part, int order) {
  if (!part) return;
  for (Visual* visual : part->AllInChildren<Visual>()) visual->sortingOrder = order;
}

}  // namespace

void FingerGuideEffect::Describe(Fields& fields) {
  fields("IgnoreVisibleConfig", IgnoreVisibleConfig);
  fields("IsShowBgPS", IsShowBgPS);
  fields("FingerLayer", FingerLayer);
  fields("CircleLayer", CircleLayer);
  fields("BgLayer", BgLayer);
  fields("Duration", Duration);
  fields("EaseType", EaseType);
  fields("StartPos", StartPos);
  fields("EndPos", EndPos);
}

void FingerGuideEffect::OnEnabled() {
  if (GlobalConst::Instance().FirstIn) return;
  if (!IgnoreVisibleConfig && !PlatformSetting::GetOrCreate().PlayFingerGuide()) return;
  SceneObject* guide = Object().Find("FingerGuide");
  if (!guide) guide = Templates::Instantiate("UIScene/FingerGuide", &Object());
  if (!guide) return;

  guide->SetLayerRecursively(Object().Layer());
  guide->Find("BgPS")->SetActive(IsShowBgPS);
  Finger = guide->Find("Finger");
  // Needs Finger to be set already, as it sorts the finger's canvas.
  SortForLayer(*guide);
  // A killed tween leaves the finger midway, so each run starts afresh.
  Finger->SetLocalPosition(StartPos);
  Tweens::LocalMove(*Finger, EndPos, Duration).SetEase(EaseType).SetLoops(Tween::kEndless, LoopType::Yoyo);
}

void FingerGuideEffect::SortForLayer(const SceneObject& guide) {
  // A layer in the table overrides the described orders; other layers keep them.
  if (const auto* orders = std::ranges::find(kOrders, Object().Layer(), &Orders::layer); orders != std::end(kOrders)) {
    FingerLayer = orders->finger;
    CircleLayer = orders->circle;
    BgLayer = orders->background;
  }
  Finger->Get<Canvas>()->sortingOrder = FingerLayer;
  SetSortingOrder(guide.Find("CirclePS"), CircleLayer);
  SetSortingOrder(guide.Find("BgPS"), BgLayer);
  // Must follow the BgPS call, which has just given this child the background's own order.
  SetSortingOrder(guide.Find("BgPS/Particle System (3)"), BgLayer - kGlowBelowBackground);
}

void FingerGuideEffect::OnDisabled() {
  // Finger is still unset if OnEnabled returned early.
  if (Finger) Tweens::Kill(*Finger);
}

}  // namespace Marbeck::ScriptsUI
