/*
 * Builds the story map and keeps its stops in step with the player's progress. Init makes one stop
 * for each place in the layout data, and InitData, which runs again whenever the profile is
 * replaced, marks each stop as passed, current or locked. Show hides the lobby, scrolls to the
 * current level and, after a short delay, either counts the visit or opens the level box. Hide
 * cancels that delayed step and brings the lobby back. Stops are stored in level order, so level n
 * is at index n - 1.
 */
#include "lobby/levels/level_select_controllor.h"

#include <fmt/format.h>

#include "data/game_gui.h"
#include "data/profile/player_data.h"
#include "data/tools/convert_tool.h"
#include "lobby/background/bg_manager.h"
#include "lobby/levels/level_info_controllor.h"
#include "lobby/levels/level_select_item.h"
#include "platform/core/assets.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/render/particles/particle_system.h"
#include "platform/text/strings.h"
#include "platform/ui/scroll_list.h"
#include "shop/gifts/auto_gift_checker.h"
#include "shop/offer_events.h"
#include "ui/global_const.h"
#include "ui/links/lobby_view.h"
#include "ui/navigation/box_manager.h"
#include "ui/shell/platform_setting.h"

namespace Marbeck::ScriptsUI {
namespace {

using Module = UISceneModuleType;
using Event = CollectInfoEvent::EventType;

// The key under which Show schedules the delayed step and Hide cancels it.
constexpr const char* kDelayedStep = "DelayShowLevelInfo";
constexpr float kDelaySeconds = 0.1f;
/// Below this level the map leads straight into the next race's box.
constexpr int kFirstFreeChoiceLevel = 4;
constexpr int kTelvossOpensAllFromLevel = 5;

struct GiftButton {
  std::string_view name;
  Module module;
  Event event;
};

constexpr GiftButton kGiftButtons[] = {
    {"NewPlayerGiftButton", Module::NewPlayerGift, Event::Gift_NewPlayerGet},
    {"ThreeStarButton", Module::ThreeStar, Event::Gift_3Start},
    {"FourStarButton", Module::FourStar, Event::Gift_4Star},
    {"FiveStarButton", Module::PassGift, Event::Gift_5Start},
};

void OpenAllLevels() {
  PlayerData& profile = PlayerData::Instance();
  const int current = profile.GetCurrentChallengeLevel();
  // Nothing happens below level 5, nor at the last level, so a second call changes nothing. With a
  // last level of 60 and a current level of 7, levels 7 to 60 get 0 stars and 60 becomes current.
  if (current < kTelvossOpensAllFromLevel || current >= GlobalConst::MaxLevel()) return;
  for (int level = current; level <= GlobalConst::MaxLevel(); ++level) profile.SetLevelStarState(level, 0);
  profile.SetCurrentChallengeLevel(GlobalConst::MaxLevel());
}

/// The place of each level's stop; none at all when the layout is missing or malformed.
std::vector<Vec3> ReadLayout() {
  const Json layout = Json::Parse(Assets::ReadText("Data/LevelItemJsonData").value_or("")).value_or(Json());
  std::vector<Vec3> places;
  while (layout.IsObject() && places.size() < layout.Members().size()) {
    // Places are looked up by key, not by their order in the data, and the keys count from 0:
    // "level0" is the stop of level 1. Three members must be level0, level1 and level2; a gap, or
    // a value without exactly three parts, discards the whole layout.
    const Json* place = layout.Find(fmt::format("level{}", places.size()));
    if (!place || Split(place->AsString(), '|').size() != 3) return {};
    places.push_back(ConvertTool::StringToVector3(place->AsString(), '|'));
  }
  return places;
}

// Switches the lobby box through its object, without calling its own Show or Hide. The box and the
// background may each be absent.
void SetLobbyShown(bool isShown) {
  Service<LobbyView>().SetHeroesShown(isShown);
  if (const UIBoxBase* lobby = BoxManager::Current()->BoxOf(Module::MainInterface)) lobby->Object().SetActive(isShown);
  if (const BGManager* background = BGManager::Instance()) isShown ? background->Show() : background->Hide();
}

}  // namespace

void LevelSelectControllor::Init() {
  RegisterInstance();
  OnSilentClick("BackButton", [this] { Back(); });
  BindGiftButtons();
  // The stops must exist before InitData, which goes through them to show the progress.
  BuildStops();
  InitData();
  OnProfileReplaced([this] { InitData(); });
}

void LevelSelectControllor::BindGiftButtons() {
  for (const GiftButton& gift : kGiftButtons) {
    // The captured reference outlives the loop because kGiftButtons exists for the whole run of
    // the program.
    OnClick(gift.name, [&gift] {
      ShowModule(gift.module);
      SendStateEvent(gift.event, "Manual eject");
    });
  }
}

void LevelSelectControllor::BuildStops() {
  SceneObject& container = Part("LevelItemContainer");
  for (const Vec3& place : ReadLayout()) {
    SceneObject* clone = screens.ShowScreen(GameGUI::Instance().TemplateOf("levelSelectItem"), &container);
    // Stopping at the first failed clone leaves no gap, so index and level still match.
    if (!clone) return;
    stops_.push_back(clone->Get<LevelSelectItem>());
    // The stop is already in the list, so the size is its level: the first becomes LevelItem1 and
    // gets level 1.
    clone->SetName(fmt::format("LevelItem{}", stops_.size()));
    clone->SetLocalPosition(place);
    stops_.back()->Init(static_cast<int>(stops_.size()));
  }
}

void LevelSelectControllor::InitData() {
  bMainInterfaceEnter = true;
  if (IsEdition(PayVersionItemType::Telvoss)) {
    // Must come before CurChallengeLevel is read below, as it can move the current level to the
    // last one.
    OpenAllLevels();
    for (const GiftButton& gift : kGiftButtons) SetShown(gift.name, false);
  }
  CurChallengeLevel = PlayerData::Instance().GetCurrentChallengeLevel();
  ShowProgress();
}

void LevelSelectControllor::ShowProgress() const {
  const std::vector<int> stars = PlayerData::Instance().GetLevelStarState();
  // The current level cannot rise past the last, so it alone does not tell whether the last is
  // won. A star entry for every level does, and the last stop then shows as passed.
  const bool isLastWon = CurChallengeLevel == GlobalConst::MaxLevel() && std::ssize(stars) == GlobalConst::MaxLevel();
  // Each level before the current one should have an entry: at level 6 at least 5 are expected.
  // Missing ones are shown with 0 stars below.
  if (std::ssize(stars) < CurChallengeLevel - 1) Log::Warning("star State");
  for (const Handle<LevelSelectItem>& stop : stops_) {
    const int level = stop->Level();
    if (level > CurChallengeLevel) {
      stop->ShowLocked();
    } else if (level == CurChallengeLevel && !isLastWon) {
      stop->ShowCurrent();
    } else {
      stop->ShowPassed(level <= std::ssize(stars) ? stars[level - 1] : 0);
    }
  }
}

void LevelSelectControllor::Show() {
  Service<CurrencyBar>().ChangeLayer();
  UIBoxBase::Show();
  // Hide moves the map to TopHidePos, so it has to be put back here.
  Object().SetLocalPosition(GlobalConst::ShowPos);
  SetLobbyShown(false);
  // InitData has hidden all the gift buttons in this edition, and this one must not come back.
  if (!IsEdition(PayVersionItemType::Telvoss))
    SetShown("NewPlayerGiftButton", !PlayerData::Instance().GetHuiKuiMiniGiftState());
  ScrollToCurrentLevel();
  CallAfter(kDelaySeconds, [this] { DelayShowLevelInfo(); }, kDelayedStep);
}

void LevelSelectControllor::ScrollToCurrentLevel() const {
  // Besides having nothing to scroll to, an empty list would give std::clamp an upper bound below
  // its lower one, which is undefined.
  if (stops_.empty()) return;
  // With 10 stops and current level 12, the map centres on stop 10.
  const int level = std::clamp(CurChallengeLevel, 1, static_cast<int>(stops_.size()));
  Part<ScrollList>("ItemContainer").CenterOn(stops_[level - 1]->Object());
}

void LevelSelectControllor::DelayShowLevelInfo() const {
  const bool isLevelBoxPending = GlobalConst::Instance().ShowModuleType == Module::LevelInfo;
  // With bMainInterfaceEnter set, level 4 or a pending level box only counts the visit, while
  // level 2 opens its box. With it unset, the box opens at any level. Either way it opens only if
  // the map is still the current module.
  if ((isLevelBoxPending || CurChallengeLevel >= kFirstFreeChoiceLevel) && bMainInterfaceEnter) {
    AutoGiftChecker::CountLevelSelectEntry();
  } else if (CurrentModule() == Module::LevelSelect) {
    LevelInfoControllor::Open(PlayerData::Instance().GetCurrentChallengeLevel());
  }
}

void LevelSelectControllor::Back() {
  preBoxType = Module::MainInterface;
  Close(SoundName::ButtonClick);
}

void LevelSelectControllor::Hide() {
  // Leaving within the 0.1 seconds must drop the waiting step, which could otherwise count a visit
  // to a map already closed.
  CancelCalls(kDelayedStep);
  Object().SetActive(false);
  Object().SetLocalPosition(GlobalConst::TopHidePos);
  SetLobbyShown(true);
  ReportHidden();
  Service<CurrencyBar>().ChangeLayer();
}

void LevelSelectControllor::PlayDianJiPS(Vec3 position) const {
  auto& effect = Part<ParticleSystem>("DianJiPS");
  effect.Object().SetPosition(position);
  effect.Play();
}

}  // namespace Marbeck::ScriptsUI
