/*
 * Fills and pops the toasts; isShowing is set from the pop until the toast's callback clears it.
 */
#include "race_ui/hud/prop_tips.h"

#include "data/tables/model_data.h"
#include "data/tables/prop_data.h"
#include "ui/widgets/toast.h"

namespace Marbeck::ScriptsUI {

void PropTips::ShowUse(int carId, int propId) {
  // Checked before the texts are set, so a toast on screen keeps its own.
  if (isShowing) return;
  SetText("typeUseGO/Text", ModelData::Instance().GetName(carId) + " used");
  SetIcon("typeUseGO/Icon", PropConfigData::Instance().GetIconName(propId));
  Pop("typeUseGO");
}

void PropTips::Pop(std::string_view toastName) {
  if (isShowing) return;
  isShowing = true;
  PopToast(*this, Part(toastName), [this] { isShowing = false; });
}

}  // namespace Marbeck::ScriptsUI
