/*
 * Clones one kart-and-hero model for each hero type in use and keeps at most one of them visible.
 * Build fills the list by hero type and leaves a null entry for a type that is not in use, so an
 * index means the same hero throughout. ShowOnly chooses the shown entry; DropIn, PlayShow and
 * PlayShow2 act on that entry and do nothing while it is null.
 */
#include "lobby/heroes/hero_stage.h"

#include "data/game_gui.h"
#include "data/tables/model_data.h"
#include "platform/core/fields.h"
#include "platform/core/tween.h"
#include "ui/models/animator_manager.h"

namespace Marbeck::ScriptsUI {
namespace {

constexpr int kKartChild = 0;
constexpr int kHeroChild = 1;

AnimatorManager* AnimatorOf(const SceneObject* model) {
  return model ? model->Child(kHeroChild)->Get<AnimatorManager>() : nullptr;
}

}  // namespace

void HeroStage::Pose::Describe(Fields& fields) {
  fields("positions", positions);
  if (positions.empty()) fields.Reject("must not be empty");
  fields("rotation", rotation);
  fields("scale", scale);
}

void HeroStage::Pose::Apply(SceneObject& object, int index) const {
  // A type past the end of the list takes the last position: with two positions, index 5 reads
  // positions[1]. On an empty list size() - 1 would wrap around, hence the check in Describe.
  object.SetLocalPosition(positions[std::min<std::size_t>(index, positions.size() - 1)]);
  object.SetLocalEuler(rotation);
  object.SetLocalScale(Vec3(scale));
}

void HeroStage::Describe(Fields& fields) {
  fields("kart", kart_);
  fields("hero", hero_);
  fields("dropHeight", dropHeight_);
  fields("dropSeconds", dropSeconds_);
}

void HeroStage::Build(int modelCount) {
  for (int index = 0; index < modelCount; ++index) modelTranArr.emplace_back(CloneHero(index));
}

SceneObject* HeroStage::CloneHero(int index) {
  // The index counts from 0 but hero types count from 1, so index 0 asks the table about type 1 at
  // level 1.
  if (!ModelData::Instance().GetIsUse(IDTool::GetModelId(index + 1, 1))) return nullptr;
  SceneObject* model = screens.ShowScreen(GameGUI::Instance().character.at(index), &Object());
  if (!model) return nullptr;

  kart_.Apply(*model->Child(kKartChild), index);
  hero_.Apply(*model->Child(kHeroChild), index);
  model->SetLayerRecursively(Object().Layer());
  if (AnimatorManager* animator = AnimatorOf(model)) animator->Init();
  model->SetActive(false);
  return model;
}

void HeroStage::ShowOnly(int index) {
  shown_ = modelTranArr.at(index);
  for (SceneObject* model : modelTranArr) {
    if (model) model->SetActive(model == shown_);
  }
}

void HeroStage::DropIn() {
  if (!shown_) return;
  // Ends a drop that is still running, so that two tweens never pull the same model.
  Tweens::Kill(*shown_);
  shown_->SetLocalPosition(kUp * dropHeight_);
  Tweens::LocalMove(*shown_, kZero, dropSeconds_);
}

void HeroStage::PlayShow() {
  if (AnimatorManager* animator = AnimatorOf(shown_)) animator->Show();
}

void HeroStage::PlayShow2() {
  if (AnimatorManager* animator = AnimatorOf(shown_)) animator->Show2();
}

}  // namespace Marbeck::ScriptsUI
