/*
 * Builds the gallery's subjects, each a name and a function that brings a freshly started game to
 * the moment worth a picture. AllSubjects() runs a game of its own, because LoadedBoxes() can only
 * list the boxes of the scene that is loaded just then. The functions it collects run later and in
 * other games, so they capture plain values and nothing of that first game. Most of them are put
 * together from EnterLobby(), Race() and Open(), which leave the game where the next step can go
 * on.
 */
#include "tools/gallery/subjects.h"

#include "data/tables/model_data.h"
#include "data/tools/id_tool.h"
#include "lobby/guide/ui_guide_controllor.h"
#include "race/cars/car_move.h"
#include "race/flow/car_manager.h"
#include "race/flow/game_controller.h"
#include "race/props/prop_control.h"
#include "tools/driver/playthrough.h"
#include "tools/driver/samples.h"
#include "ui/global_const.h"
#include "ui/navigation/box_manager.h"

namespace Marbeck {
namespace {

using enum UISceneModuleType;
using enum UIGuideType;
using Subjects = std::vector<Subject>;

// Has to agree with the ModelState that AddHeroes() writes, which lists five ids from 112 to 512.
// A higher count alone would select a hero without an entry there.
constexpr int kHeroCount = 5;
constexpr int kSampleLevel = 7;
// The level number that stands for the endless race.
constexpr int kEndless = 0;
constexpr double kRacingSeconds = 7;
constexpr double kOpeningSeconds = 1.2;

/// A player some way into the story.
constexpr std::string_view kSampleProfile = R"({
  "Item": {"Coin": 12840, "Apple": 12, "Pear": 7, "Banana": 3, "Grape": 21, "Ginseng": 2, "Ganoderma": 1},
  "SelectedModel": 108, "ModelState": "108|303", "SelectedLevel": 12, "CurrentChallengeLevel": 12,
  "LevelStarState": "3|3|3|2|3|1|2|3|3|2|1", "IsUnlockWuJin": true, "WuJinHighestScore": 48210,
  "LuckyNumbersActivity": {"NumberSixState": true}, "GamePlayingActivity": {"Score": 80000, "Init": true},
  "PhoneNumber": "15550100123", "HuaFeiAmount": 6.5, "HistoricHuaFeiAmount": 16.5, "Achievement": {"CurrentNum": "900|5|12|2|8|26|11|11|2|5|2|2"}})";

// The events are switched on by host messages such as SetOpenExchangeActivity, sent before the
// lobby is entered. The jewels are no part of kSampleProfile, so they are given separately
// afterwards.
void EnterLobby(Playthrough& game) {
  constexpr int kJewels = 260;
  for (const char* event : {"ExchangeActivity", "LuckyNumbersActivity", "GamePlayingActivity", "ClearanceRedPaper"}) {
    game.driver->SendHostMessage(fmt::format("SetOpen{}", event), "true");
  }
  game.EnterLobby(kSampleProfile);
  game.GiveJewels(kJewels);
}

// The autopilot stays on, so the kart keeps driving through whatever the caller does next.
void Race(Playthrough& game, int level) {
  game.StartRace(level);
  game.driver->SetAutopilot(true);
  game.Wait(kRacingSeconds);
}

void Open(Playthrough& game, UISceneModuleType module) {
  // The countdown is over before another box would have settled.
  const bool isBrief = module == GameResume;
  // A module that is already current isn't opened a second time, only waited for.
  if (CurrentModule() != module) ShowSample(module);
  // GameEndingScore gets 4 * 1.2 = 4.8 seconds, GameResume 1.2 / 3 = 0.4 and the others 1.2.
  game.Wait(module == GameEndingScore ? 4 * kOpeningSeconds : isBrief ? kOpeningSeconds / 3 : kOpeningSeconds);
}

/// The modules that have a box in the loaded scene, but for those that other subjects show.
std::vector<UISceneModuleType> LoadedBoxes() {
  std::vector<UISceneModuleType> modules;
  for (const auto& [module, name] : EnumMembers<UISceneModuleType>()) {
    // AccountLogin is left to start-Login, UIGuide to the tutorial subjects and GameSkill to
    // race-GameSkill.
    const bool isShownElsewhere = module == AccountLogin || module == UIGuide || module == GameSkill;
    if (!isShownElsewhere && BoxManager::Current()->BoxOf(module)) modules.push_back(module);
  }
  return modules;
}

// These subjects never enter the lobby; each stops somewhere on the way to it.
void AddStart(Subjects& subjects) {
  subjects.push_back({"start-Loading", [](Playthrough& game) { game.Wait(1); }});
  subjects.push_back({"start-Login", [](Playthrough& game) { game.Until(AccountLogin); }});
  subjects.push_back({"start-Register", [](Playthrough& game) {
                        game.Until(AccountLogin);
                        game.Tap("RegisterButton");
                        // The form is filled in but not sent, so the picture shows it complete and
                        // no account comes of it.
                        game.Fill("EmailInput", game.kAccount);
                        game.Fill("PasswordInput", game.kPassword);
                      }});
}

void AddLobby(Subjects& subjects) {
  for (const UISceneModuleType module : LoadedBoxes()) {
    subjects.push_back({fmt::format("lobby-{}", EnumName(module)), [module](Playthrough& game) {
                          EnterLobby(game);
                          Open(game, module);
                        }});
  }
  for (const char* tab : {"RewardsTab", "MissionsTab", "ShopTab", "MoreTab"}) {
    subjects.push_back({fmt::format("lobby-{}", tab), [tab](Playthrough& game) {
                          EnterLobby(game);
                          game.Tap(tab);
                          game.Wait(kOpeningSeconds);
                        }});
  }
}

void AddHeroes(Subjects& subjects) {
  for (int type = 1; type <= kHeroCount; ++type) {
    const int id = IDTool::GetModelId(type, 12);
    const std::string name = "hero-" + ModelData::Instance().GetName(id);
    const auto choose = [id](Playthrough& game) {
      // The doubled braces come out of fmt as single ones, so an id of 312 starts the profile with
      // {"SelectedModel":312.
      game.EnterLobby(fmt::format(R"({{"SelectedModel":{},"ModelState":"112|212|312|412|512"}})", id));
    };
    // The lobby picture needs nothing but this step. The other two subjects begin with it and hold
    // copies, since the local one ends with each turn of the loop.
    subjects.push_back({name + "-lobby", choose});
    subjects.push_back({name + "-kart", [choose](Playthrough& game) {
                          choose(game);
                          Race(game, kSampleLevel);
                        }});
    subjects.push_back({name + "-mecha", [choose](Playthrough& game) {
                          choose(game);
                          // Doesn't go through Race(): the shape shift is used right after the
                          // start, without the autopilot or the seven seconds of driving.
                          game.StartRace(kSampleLevel);
                          CarManager::Instance()->playerCarMove->propCon->UsePropByType(PropId(PropType::ShapeShift));
                          game.Wait(3);
                        }});
  }
}

void AddRace(Subjects& subjects) {
  for (const UISceneModuleType module : LoadedBoxes()) {
    subjects.push_back({fmt::format("race-{}", EnumName(module)), [module](Playthrough& game) {
                          EnterLobby(game);
                          Race(game, kSampleLevel);
                          Open(game, module);
                        }});
  }
  subjects.push_back({"race-GameSkill", [](Playthrough& game) {
                        EnterLobby(game);
                        // This box isn't opened by Open(). The start of the race brings it up, and
                        // Until() waits for it.
                        StartSampleRace(kSampleLevel);
                        game.Until(GameSkill);
                      }});
}

/// The result box with no star reward in front of it.
void AddResults(Subjects& subjects) {
  // The win is on level 1, which already has a 3 as the first entry of the sample profile's
  // LevelStarState.
  constexpr std::tuple<const char*, int, bool> kResults[] = {
      {"won", 1, true}, {"lost", kSampleLevel, false}, {"endless", kEndless, false}};
  for (const auto& [name, level, isWin] : kResults) {
    subjects.push_back({fmt::format("result-{}", name), [level, isWin](Playthrough& game) {
                          EnterLobby(game);
                          Race(game, level);
                          // Ends the race by force after Race()'s seven seconds, so no picture
                          // depends on how well the autopilot drives. Once the result box is
                          // current, it gets another 2 * 1.2 = 2.4 seconds.
                          GameController::Instance()->FinishGame(isWin);
                          game.Until(GameEndingScore);
                          game.Wait(2 * kOpeningSeconds);
                        }});
  }
}

/// One level of each scenery, which between them also show each kind of race.
void AddSceneries(Subjects& subjects) {
  constexpr std::pair<const char*, int> kLevels[] = {
      {"coast", 5}, {"canyon", 9}, {"snow", 12}, {"city", 16}, {"endless", kEndless}};
  for (const auto& [name, level] : kLevels) {
    subjects.push_back({fmt::format("scenery-{}", name), [level](Playthrough& game) {
                          EnterLobby(game);
                          Race(game, level);
                        }});
  }
}

/// Brings a new player to where the step comes up by itself.
void ReachStep(Playthrough& game, UIGuideType step) {
  const auto enterLobbyAt = [&](int level, std::string_view flag) {
    game.EnterLobby();
    // For level 3 and CharaterDetailGuide the patch is
    // {"CurrentChallengeLevel":3,"IsUIGuideEnd":false,"UIGuide":{"CharaterDetailGuide":true}}.
    game.Patch(
        fmt::format(R"({{"CurrentChallengeLevel":{},"IsUIGuideEnd":false,"UIGuide":{{"{}":true}}}})", level, flag));
    GlobalConst::Instance().IsSignIn = true;
    // The lobby was entered with the earlier progress, so its main page is shown again after the
    // patch.
    ShowModule(MainInterface);
  };
  switch (step) {
    case MainInterfaceUpgradeGuide:
    // Both steps start from the same progress and flag; AddTutorial() then plays on until the
    // wanted one is up.
    case CharaterDetailGuide:
      return enterLobbyAt(3, EnumName(CharaterDetailGuide));
    case LeftRoleGuide:
      return enterLobbyAt(4, EnumName(LeftRoleGuide));
    case GameRebornGuide:
      game.EnterLobby(R"({"CurrentChallengeLevel":7,"UIGuide":{"GameRebornGuide":true}})");
      Race(game, kSampleLevel);
      // Uses up the player's time in one stroke, which brings the step on without waiting for the
      // clock.
      CarManager::Instance()->playerUseTime = CarManager::Instance()->totalUseTime;
      return;
    case GamePlayerUIShowTextGuide:  // No level has it.
      game.EnterLobby();
      Race(game, kSampleLevel);
      return UIGuideControllor::Instance()->Show(step);
    default:
      // Every step not named above lands here, a newly added one included, and is looked for from
      // a new account's first login.
      game.Register();
      game.LogIn();
  }
}

void AddTutorial(Subjects& subjects) {
  for (const auto& [step, name] : EnumMembers<UIGuideType>()) {
    subjects.push_back({fmt::format("tutorial-{}", name), [step](Playthrough& game) {
                          ReachStep(game, step);
                          // ReachStep() may stop short of the step, so the game is played on until
                          // GuideStep() reports it.
                          game.PlayOn([step] { return Playthrough::GuideStep() == step; }, 600);
                          game.Wait(kOpeningSeconds);
                        }});
  }
}

}  // namespace

std::vector<Subject> AllSubjects() {
  // The running game knows which boxes each scene has.
  Playthrough game;
  Subjects subjects;
  AddStart(subjects);
  game.EnterLobby();
  AddLobby(subjects);
  AddHeroes(subjects);
  // From here on LoadedBoxes() sees the race scene. AddLobby() has to stay above this line and
  // AddRace() below it, or their subjects would name the wrong scene's boxes.
  game.StartRace(kSampleLevel);
  AddRace(subjects);
  AddResults(subjects);
  AddSceneries(subjects);
  AddTutorial(subjects);
  return subjects;
}

}  // namespace Marbeck
