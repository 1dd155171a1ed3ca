#include "app/wiring/lobby_wiring.h"

#include "lobby/heroes/character_detail_controllor.h"
#include "lobby/heroes/one_key_to_full_level_controllor.h"
#include "lobby/home/main_interface_controllor.h"
#include "shop/shop_links.h"
#include "ui/links/lobby_view.h"

namespace Marbeck {
namespace {

/// Answers the part of `Link` that switches the 3D heroes of `Box`.
template <class Link, class Box>
class HeroesOf : public Link {
 public:
  void SetHeroesShown(bool isShown) override {
    if (const Box* box = Box::Instance()) box->modelListContainer->SetActive(isShown);
  }
  bool AreHeroesShown() override { return Box::Instance() && Box::Instance()->modelListContainer->ActiveSelf(); }
};

class LobbyScreen : public HeroesOf<LobbyView, MainInterfaceControllor> {
 public:
  void RefreshFromPlayerDataAfterSync() override {
    if (auto* lobby = MainInterfaceControllor::Instance()) lobby->RefreshFromPlayerDataAfterSync();
  }
};

class HeroDetailBox : public HeroesOf<ShopHeroDetail, CharacterDetailControllor> {
 public:
  void InitFullUpgradeBox() override {
    const auto* detail = CharacterDetailControllor::Instance();
    auto* fullUpgrade = OneKeyToFullLevelControllor::Instance();
    if (detail && fullUpgrade) fullUpgrade->InitData(detail->iCurModelId());
  }
};

}  // namespace

void WireLobby() {
  Provide<LobbyView, LobbyScreen>();
  Provide<ShopHeroDetail, HeroDetailBox>();
}

}  // namespace Marbeck
