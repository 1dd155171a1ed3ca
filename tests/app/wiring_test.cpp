/*
 * Checks that the interfaces which the game's layers call as services get an implementation from
 * WireLayers. The interfaces are found by searching the source text, and the implementations by
 * asking each listed service for its run-time type; the test then compares the two lists of names.
 * The sources must therefore lie in `src` beside the assets.
 */
#include "app/wiring/wiring.h"

#include <cxxabi.h>

#include <fstream>
#include <typeinfo>

#include "data/profile/profile_observer.h"
#include "data/tables/level_gift_offers.h"
#include "lobby/guide/guided_race.h"
#include "lobby/lobby_links.h"
#include "platform/core/assets.h"
#include "race/presenters/race_audio.h"
#include "race/presenters/race_bookkeeping.h"
#include "race/presenters/race_boxes.h"
#include "race/presenters/race_camera.h"
#include "race/presenters/race_effects.h"
#include "race/presenters/race_hud.h"
#include "race/presenters/race_models.h"
#include "shop/shop_links.h"
#include "tests/support/runtime_test.h"
#include "ui/links/account_steps.h"
#include "ui/links/lobby_view.h"
#include "ui/links/shell_links.h"

namespace Marbeck {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

/// The word between each `before` and the `after` that follows it, in all the lines of the game's layers.
Names FindInGameSources(std::string_view before, char after) {
  Names words;
  const fs::path sources = fs::canonical(Assets::Directory()).parent_path() / "src";
  for (const fs::path& path : fs::recursive_directory_iterator(sources)) {
    // Entries without an extension, such as folders, give no words but are still searched inside;
    // the platform layer is left out.
    if (!path.has_extension() || *path.lexically_relative(sources).begin() == "platform") continue;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
      for (auto at = line.find(before); at != line.npos; at = line.find(before, at)) {
        at += before.size();
        // For `Service<RaceHud>()` this gives RaceHud. When `after` is missing, the rest of the
        // line is taken.
        words.push_back(line.substr(at, line.find(after, at) - at));
      }
    }
  }
  return words;
}

/// An upward interface is a base class that is called as a service.
Names UpwardInterfaces() {
  const Names services = FindInGameSources("Service<", '>');
  // Finds only destructors written as `virtual ~Name(` on one line, so an interface must declare
  // its own that way.
  Names bases = FindInGameSources("virtual ~", '(');
  std::erase_if(bases, [&](const std::string& base) { return std::ranges::count(services, base) == 0; });
  return bases;
}

std::string UnqualifiedName(const std::type_info& type) {
  // __cxa_demangle allocates with malloc, so the result must go to free and not to delete.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = demangled.get();
  // A::B becomes B; without a colon, npos + 1 is 0 and the whole name is kept.
  return name.substr(name.rfind(':') + 1);
}

template <class... Interfaces>
Names ImplementedAmong() {
  Names names;
  const auto note = [&]<class Interface>(const Interface& service) {
    // For a polymorphic class typeid gives the type of the object itself, so equal types mean that
    // the service is still the bare interface.
    if (typeid(service) != typeid(Interface)) names.push_back(UnqualifiedName(typeid(Interface)));
  };
  (note(Service<Interfaces>()), ...);
  return names;
}

using Wiring = RuntimeTest;

TEST_F(Wiring, EveryUpwardInterfaceHasAnImplementation) {
  WireLayers();
  const Names implemented =
      ImplementedAmong<ProfileAccount, ProfileAchievements, ProfileHost, ProfileShop, LevelGiftOffers, AccountSteps,
                       LoadingAnalytics, RaceStarter, OfferDocuments, LobbyView, CurrencyBar, LevelScreens,
                       ExchangeActivityStore, RaceAudio, RaceOffers, RaceTutorial, RaceActivities, RaceBoxes, RaceHud,
                       RaceFeedback, RaceMissions, RaceCamera, RaceEffects, RaceHeroes, RaceWorld, ShopHeroDetail,
                       ShopLevelBox, ShopTutorial, PrizeWheelView, ReviveView, GuidedRace>();
  // Both sides must hold the same names, so a new interface fails here until it is both wired and
  // listed.
  EXPECT_THAT(implemented, testing::UnorderedElementsAreArray(UpwardInterfaces()))
      << "Wire a new interface in src/app/wiring, and list it here.";
}

}  // namespace
}  // namespace Marbeck
