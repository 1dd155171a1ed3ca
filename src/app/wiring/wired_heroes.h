#pragma once

namespace Marbeck {

/// Forwards the part of `Interface` that switches the 3D heroes of `Box`.
template <class Interface, class Box>
class WiredHeroes : public Interface {
  void SetHeroesShown(bool isShown) override {
    if (const Box* box = Box::Instance()) box->modelListContainer->SetActive(isShown);
  }

  bool AreHeroesShown() override { return Box::Instance() && Box::Instance()->modelListContainer->ActiveSelf(); }
};

}  // namespace Marbeck
