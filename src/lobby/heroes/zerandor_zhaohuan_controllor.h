#pragma once

#include "ui/boxes/ui_box_base.h"

namespace Marbeck::ScriptsUI {

/// The box that summons a hero who is not owned yet.
class ZerandorZhaohuanControllor : public LobbyPopupBox, public Registered<ZerandorZhaohuanControllor> {
 public:
  void Init() override;
  void Show() override;

  /// Takes the hero's id at level 0.
  void InitData(int id);

 private:
  void ZhaohuanZerandor();
  void CompleteZhaohuanZerandor(int newId);

  int modelId = 0;
};

}  // namespace Marbeck::ScriptsUI
