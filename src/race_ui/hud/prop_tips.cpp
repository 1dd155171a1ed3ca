#include "race_ui/hud/prop_tips.h"

#include "data/tables/model_data.h"
#include "data/tables/prop_data.h"
#include "platform/core/tween.h"

namespace Marbeck::ScriptsUI {

void PropTips::ShowUse(int carId, int propId) {
  if (isShowing) return;
  SetText("typeUseGO/Text", ModelData::Instance().GetName(carId) + " used");
  SetIcon("typeUseGO/Icon", PropConfigData::Instance().GetIconName(propId));
  Pop("typeUseGO");
}

void PropTips::Pop(std::string_view toastName) {
  if (isShowing) return;
  isShowing = true;
  SceneObject& toast = Part(toastName);
  toast.SetActive(true);
  toast.SetLocalScale(kZero);
  Tweens::Sequence(*this)
      .Append(Tweens::Scale(toast, 2.0f, 0.1f))
      .Append(Tweens::Scale(toast, 1.0f, 0.2f))
      .AppendInterval(1)
      .Append(Tweens::Scale(toast, 0.0f, 0.2f))
      .OnComplete([this, &toast] {
        toast.SetActive(false);
        isShowing = false;
      });
}

}  // namespace Marbeck::ScriptsUI
