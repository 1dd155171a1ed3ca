#pragma once

#include "shop/offer_box.h"

namespace Marbeck::ScriptsUI {

/// The box that summons a hero who is not owned yet.
class ZerandorZhaohuanControllor : public OfferBox, public Registered<ZerandorZhaohuanControllor> {
 public:
  void Init() override;
  void Show() override;
  void Hide() override;

  /// Takes the hero's id at level 0.
  void InitData(int id);

 private:
  void ZhaohuanZerandor();
  void CompleteZhaohuanZerandor(int boughtId);

  int modelId = 0;
};

}  // namespace Marbeck::ScriptsUI
