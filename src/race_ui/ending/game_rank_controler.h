#pragma once

#include <optional>

#include "ui/boxes/ui_box_base.h"

namespace Marbeck::ScriptsUI {

/// One car's row of the rank list.
class GameRankItem : public UIView {
 public:
  /// A car that hasn't finished has no `useTime`.
  void SetData(int rank, int carId, std::optional<float> useTime, bool isPlayer) const;
};

/// Lists the cars in their final order for a few seconds, and then leads on to the result.
class GameRankControler : public UIBoxBase, public Registered<GameRankControler> {
 public:
  void Init() override { RegisterInstance(); }
  void Show() override;
  void Hide() override;
  void Back() override { Close(SoundName::ButtonClick); }

 private:
  void InitRankData() const;
};

}  // namespace Marbeck::ScriptsUI
