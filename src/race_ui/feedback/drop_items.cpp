#include "race_ui/feedback/drop_items.h"

#include "platform/core/random.h"
#include "platform/core/tween.h"
#include "race_ui/feedback/drop_item_manage.h"

namespace Marbeck::ScriptsGameScene {
namespace {

constexpr float kCoinMoveSeconds = 0.6f;
constexpr Vec3 kLabelExit{600, 0, 0};
constexpr float kLabelMoveSeconds = 0.4f;
constexpr float kLabelRestSeconds = 0.8f;

float RandomHop() {
  return Random::Cosmetic().Range(40.0f, 80.0f);
}

void RecycleAfter(Tween& animation, SceneObject& item) {
  animation.OnComplete([&item] { DropItemManage::Instance()->Recycle(item); });
}

}  // namespace

// The hop and the flight alone move the coin. A second move of its place from the counter back to the start,
// running beside them and recycling the coin when it ends, would win over the hop and carry the coin from the counter
// down to the car, and end it 0.6 s in, before it could reach the counter.
void DropCoinItem::ShowOneAndMoveToBar(Vec3 counter) {
  SceneObject& coin = Object();
  const Vec3 hop{RandomHop(), RandomHop(), 0};
  RecycleAfter(Tweens::Sequence(coin)
                   .Append(Tweens::Move(coin, coin.Position() + hop, kCoinMoveSeconds).SetEase(Ease::OutExpo))
                   .Append(Tweens::Move(coin, counter, kCoinMoveSeconds)),
               coin);
}

void ShowLabel::Show(std::string text, std::string_view iconName) {
  SetText("coutText", std::move(text));
  SetIcon("Icon", iconName);
  SceneObject& label = Object();
  label.SetPosition(-kLabelExit);
  RecycleAfter(Tweens::Sequence(label)
                   .Append(Tweens::Move(label, kZero, kLabelMoveSeconds).SetEase(Ease::OutBounce))
                   .AppendInterval(kLabelRestSeconds)
                   .Append(Tweens::Move(label, kLabelExit, kLabelMoveSeconds).SetEase(Ease::InBounce)),
               label);
}

}  // namespace Marbeck::ScriptsGameScene
