#include "tests/ui/shell_test.h"

#include <utility>

#include "data/profile/profile_observer.h"
#include "platform/core/assets.h"
#include "platform/core/component_registry.h"
#include "platform/core/json.h"
#include "platform/input/input.h"
#include "ui/components.h"
#include "ui/links/lobby_view.h"
#include "ui/links/shell_links.h"
#include "ui/navigation/lobby_boxes.h"

namespace Marbeck {
namespace {

void Note(std::string entry) {
  Service<Journal>().entries.push_back(std::move(entry));
}

class StandInBox : public PopupBox {
 public:
  void Init() override {
    OnClick("Button", [this] { NoteOwn("click"); });
  }
  void Show() override {
    PopupBox::Show();
    NoteOwn("show");
  }
  // PropertyDisplay is deactivated directly, without PopupBox::Hide. Hiding adds no journal entry
  // of its own in either case.
  void Hide() override {
    if (Module() == UISceneModuleType::PropertyDisplay) return Object().SetActive(false);
    PopupBox::Hide();
  }
  // The entry is written before the box acts, and for MainInterface the entry is all that happens.
  void Back() override {
    NoteOwn("back");
    if (Module() != UISceneModuleType::MainInterface) PopupBox::Back();
  }

 private:
  // Asks the current manager at each call, so the box must be known to it before it is shown,
  // clicked or sent back.
  UISceneModuleType Module() const { return *BoxManager::Current()->ModuleOf(*this); }
  void NoteOwn(std::string_view what) const { Note(fmt::format("{} {}", what, EnumName(Module()))); }
};

/// A race scene that has only a HUD, and whose logic the test declares ready.
class StandInRace : public BoxManager {
  static constexpr BoxStep kBoxes[] = {
      {"gamePlayerUIControllor", &BoxManager::UICanvas, UISceneModuleType::GamePlayerUI}};

  void OnFirstFrame() override { StartRoutine(UIBoxInit()); }
  Routine UIBoxInit() {
    // The flag below must wait for this, or the UI would count as ready before its box exists.
    co_await CreateBoxes(kBoxes);
    GlobalConst::Instance().IsUIReady = true;
  }
};

struct NotedHeroes : LobbyView {
  void SetHeroesShown(bool isShown) override { Note(isShown ? "heroes shown" : "heroes hidden"); }
};

struct NotedLevelScreens : LevelScreens {
  void SetLevelBoxModelIndex(int index) override { Note(fmt::format("hero index {}", index)); }
  void InitLevelBox(int level) override { Note(fmt::format("level {}", level)); }
  void InitUnlockTip() override { Note("unlock tip"); }
};

struct NotedRace : RaceStarter {
  void StartFromLoading() override { Note("race starts"); }
};

struct NotedExchange : ExchangeActivityStore {
  void SaveData() override { Note("exchange saved"); }
};

struct NotedUploads : ProfileAccount {
  void QueueSaveCurrentPlayerData() override { Note("upload"); }
};

void OverrideScene(const std::string& name, const std::string& manager) {
  Assets::Override("scenes/" + name,
                   R"({"children": [{"use": "UIScene/Interface"}, {"name": "Manager", ")" + manager + R"(": {}}]})");
}

}  // namespace

ShellTest::ShellTest() {
  auto& registry = Service<ComponentRegistry>();
  RegisterUIComponents(registry);
  registry.Add<StandInBox>("StandInBox");
  registry.Add<StandInRace>("StandInRace");
  OverrideScene("UIScene", "UIManager");
  OverrideScene("GameScene", "StandInRace");
  ListBoxesExcept("");
  Provide<LobbyView, NotedHeroes>();
  Provide<LevelScreens, NotedLevelScreens>();
  Provide<RaceStarter, NotedRace>();
  Provide<ExchangeActivityStore, NotedExchange>();
  Provide<ProfileAccount, NotedUploads>();
}

// The missing field is pointed at a name that gets no template here. A later call replaces the
// whole list, so it must come before the scene is loaded.
void ShellTest::ListBoxesExcept(std::string_view missingField) {
  Json templates;
  const auto list = [&](std::string_view field) {
    const std::string name = fmt::format("StandIns/{}", field);
    templates.Set(field, field == missingField ? "StandIns/Missing" : name);
    Assets::Override("templates/" + name, R"({"StandInBox": {}, "children": [{"use": "Kit/Button"}]})");
  };
  for (const BoxStep& step : LobbyBoxes()) list(step.field);
  list("gamePlayerUIControllor");
  templates.Set("translucentUIMaskManager", "Boxes/TranslucentUIMaskManager");
  Assets::Override("Data/GameGUI", templates.Dump());
}

void ShellTest::EnterLobby() {
  Scene::Load("UIScene");
  RunFrames();
  RunUntilPageHides();
  RunSeconds(0.5);
  TakeJournal();
}

void ShellTest::RunUntilPageHides() {
  // The limit of 300 rounds turns a page that never hides into a failed assertion instead of an
  // endless loop.
  for (int frame = 0; frame < 300 && LoadingPage::Instance()->IsShown(); ++frame) RunFrames();
  ASSERT_FALSE(LoadingPage::Instance()->IsShown());
}

void ShellTest::Tap(Vec2 canvasPoint) {
  // Canvas points start at the centre with y upwards, pixels at the top left with y downwards:
  // (100, 50) becomes (500, 190).
  const Vec2 pixel(400 + canvasPoint.x, 240 - canvasPoint.y);
  Service<Input>().pointer.Raise({PointerAction::Down, pixel});
  Service<Input>().pointer.Raise({PointerAction::Up, pixel});
}

void ShellTest::PressBack() {
  Service<Input>().backPressed.Raise();
}

std::vector<std::string> ShellTest::TakeJournal() {
  return std::exchange(Service<Journal>().entries, {});
}

}  // namespace Marbeck
