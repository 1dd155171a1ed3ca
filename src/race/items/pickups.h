#pragma once

#include "race/items/item_base.h"

namespace Marbeck::ScriptsGameScene {

/// A coin. Any car takes it, but only the player is paid.
class CoinProp : public PropsBase {
 public:
  enum class CoinType { Big, Small };

  void Describe(Fields& fields) override;
  void GetItem(PropControl* propCon) override;

  CoinType coinType = CoinType::Big;
};

/// An egg for the exchange activity, there by chance while that runs.
class ColorEggProp : public PropsBase {
 public:
  void Init() override;
  void GetItem(PropControl* propCon) override;
};

/// A box that holds the prop `id`.
class CommonProp : public PropsBase {
 public:
  void GetItem(PropControl* propCon) override;
};

/// The mystery box, which refills a few seconds after it is taken.
class RandomProp : public PropsBase {
 public:
  void Init() override;
  void GetItem(PropControl* propCon) override;
  void Reset() override { propId = 0; }

  /// The prop that the item group put in, or 0 for a draw.
  int propId = 0;

 private:
  Routine IEReset();
  void ShowChildren(bool isShown);
};

/// A speed pad.
class SpeedUpProp : public PropsBase {
 public:
  void GetItem(PropControl* propCon) override;
};

}  // namespace Marbeck::ScriptsGameScene
