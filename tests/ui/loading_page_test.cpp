/*
 * Drives the loading page through boot, the way to the lobby, the way to a race and a change of
 * mind between them. The tests step frames, then compare the journal of what the shell did with
 * the expected entries, in order. Taking the journal empties it, so each check covers only what
 * happened since the last. Account stubs replace the login where a test has to decide when it
 * ends.
 */
#include "data/profile/player_data.h"
#include "platform/core/time.h"
#include "platform/host/device.h"
#include "platform/ui/text.h"
#include "tests/ui/shell_test.h"
#include "ui/links/account_steps.h"
#include "ui/shell/public_scene_object.h"
#include "ui/shell/quality_setting.h"

namespace Marbeck {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Loading : public ShellTest {
 protected:
  static std::string Progress() {
    return LoadingPage::Instance()->Object().FindDescendant("ProgressText")->Get<Text>()->text;
  }
  // Saves come at moments that most tests don't care about, so their two entries are dropped to
  // leave the order of the rest plain.
  static std::vector<std::string> TakeJournalWithoutSaves() {
    auto entries = TakeJournal();
    std::erase(entries, "upload");
    std::erase(entries, "exchange saved");
    return entries;
  }
};

/// An account that waits for the test to log in.
struct PendingLogin : AccountSteps {
  // Opens the login in place of the lobby. The lobby is entered only when the callback handed over
  // here runs.
  void LoadUISceneComplete(LoadingPage& page) override {
    page.ShowAccountLogin([&page] { page.EnterUISceneMainInterface(); });
  }
  UIBoxBase* CreateLoginBox(SceneObject* parent) override { return &Scene::Create("Login", parent).Add<UIBoxBase>(); }
  // Keeps the action without running it, so the test chooses the moment of success. It must be set
  // before a test calls it.
  void SetLoginSucceeded(UIBoxBase&, std::function<void()> action) override { loginSucceeded = std::move(action); }
  bool HasStoredSession() override { return true; }
  void RefreshWalletBalanceToLocal() override { ++walletReads; }
  bool IsCheckoutActive() override { return isPaying; }

  std::function<void()> loginSucceeded;
  int walletReads = 0;
  bool isPaying = false;
};

TEST_F(Loading, BootCountsUpWhileOneBoxIsMadeEachFrame) {
  Scene::Load("UIScene");
  int boxesBefore = 0;
  for (int frame = 1; frame <= 47; ++frame) {
    // Asked before each frame, so neither flag may be set until the 47th frame has run.
    EXPECT_FALSE(State().IsReady || State().IsUIReady) << frame;
    RunFrames();
    const auto boxes = std::ssize(Scene::Find("Interface")->AllInChildren<UIBoxBase>());
    // Frame 39 makes two boxes, which brings the total to 48 after 47 frames.
    EXPECT_EQ(boxes - boxesBefore, frame == 39 ? 2 : 1) << frame;
    boxesBefore = static_cast<int>(boxes);
    // The first step is taken at once and the second when that frame ends.
    const int steps = frame + 1;
    // The first ten steps count 5% each, later ones 1%: frame 9 is step 10 and shows 50%, frame 10
    // shows 51% and frame 47 shows 88%.
    EXPECT_EQ(Progress(), fmt::format("{}%", steps <= 10 ? 5 * steps : 40 + steps));
  }
  EXPECT_TRUE(State().IsReady && State().IsUIReady);
  EXPECT_FALSE(State().FirstIn);
  EXPECT_TRUE(BoxObject(MainInterface).ActiveSelf());
  EXPECT_FALSE(BoxObject(Shop).ActiveSelf());

  RunFrames(17);
  // A full count doesn't end the page: it still covers the lobby and swallows input.
  EXPECT_EQ(Progress(), "100%");
  Tap();
  PressBack();
  EXPECT_THAT(TakeJournalWithoutSaves(), IsEmpty()) << "the page lets input through";

  RunFrames(4);
  EXPECT_FALSE(LoadingPage::Instance()->IsShown());
  PressBack();
  // The two boxes are announced only now, as the journal was still empty while the page was up.
  EXPECT_THAT(TakeJournalWithoutSaves(),
              ElementsAre("show PropertyDisplay", "show MainInterface", "back MainInterface"));
}

TEST_F(Loading, ARaceStartsOnlyWhenItsLogicAndItsBoxesAreBothReady) {
  EnterLobby();
  // Connected before the change of scene. The coin added below would fail the test if this
  // listener were still attached.
  PlayerData::Instance().CoinChangeEvent.Connect([](int) { ADD_FAILURE() << "the lobby's listener survived"; });
  LoadingPage::Instance()->LoadRace();
  // Progress is saved at once, before a single frame of the change has run.
  EXPECT_THAT(TakeJournal(), ElementsAre("upload", "exchange saved"));
  EXPECT_FALSE(State().IsReady || State().IsUIReady);
  PlayerData::Instance().AddItemNum(ItemType::Coin, 1);

  RunSeconds(5);
  PressBack();
  EXPECT_EQ(UIManager::Instance(), nullptr);
  // The boxes are done but the race's logic isn't, so the page stays however long it takes.
  EXPECT_TRUE(State().IsUIReady && LoadingPage::Instance()->IsShown());
  EXPECT_THAT(TakeJournalWithoutSaves(), IsEmpty());

  // The test stands in for the race's logic here.
  State().IsReady = true;
  RunSeconds(0.3);
  EXPECT_FALSE(LoadingPage::Instance()->IsShown());
  PressBack();
  EXPECT_THAT(TakeJournalWithoutSaves(), ElementsAre("show GamePlayerUI", "race starts", "back GamePlayerUI"));
}

TEST_F(Loading, TheLobbyOpensThePendingModule) {
  EnterLobby();
  PlayerData::Instance().SetSelectedModel(301);
  PlayerData::Instance().SetCurrentChallengeLevel(7);
  // Each row names the pending module and what must follow the lobby's own two entries. LevelInfo
  // opens LevelSelect first, so that there is something to go back to; Shop adds nothing.
  const std::pair<UISceneModuleType, std::vector<std::string>> cases[] = {
      {LevelSelect, {"hero index 2", "show LevelSelect"}},
      {LockTip, {"unlock tip", "show LockTip"}},
      {Shop, {}},
      {LevelInfo, {"hero index 2", "show LevelSelect", "level 7", "show LevelInfo"}},
  };
  for (auto [module, expected] : cases) {
    LoadingPage::Instance()->LoadLobby(module);
    RunUntilPageHides();
    RunFrames(3);
    expected.insert(expected.begin(), {"show PropertyDisplay", "show MainInterface"});
    EXPECT_EQ(TakeJournalWithoutSaves(), expected);
  }
  // The last case left LevelInfo open, on top of LevelSelect.
  PressBack();
  EXPECT_EQ(CurrentModule(), LevelSelect);
}

TEST_F(Loading, ASecondChangeReplacesOneUnderWay) {
  EnterLobby();
  LoadingPage::Instance()->LoadRace();
  RunFrames(20);
  LoadingPage::Instance()->LoadLobby();
  RunFrames(9);
  // Nine frames after the second call the count is at step 10, as at boot, so it began anew and
  // didn't go on from the race's 20 frames.
  EXPECT_EQ(Progress(), "50%");
  RunUntilPageHides();
  // No race entry appears, so the abandoned change never finished.
  EXPECT_THAT(TakeJournalWithoutSaves(), ElementsAre("show PropertyDisplay", "show MainInterface"));
}

TEST_F(Loading, TheLobbyWaitsForTheLogin) {
  // Must be in place before the lobby loads, because the page calls it at the end of loading.
  auto& account = Provide<AccountSteps, PendingLogin>();
  EnterLobby();
  Tap();
  EXPECT_EQ(CurrentModule(), AccountLogin);
  // The lobby hasn't been shown behind the login, and the tap reached nothing.
  EXPECT_THAT(TakeJournal(), IsEmpty());

  HideModule(AccountLogin);
  account.loginSucceeded();
  HideModule(PropertyDisplay);
  Tap();
  EXPECT_THAT(TakeJournal(), Contains("click MainInterface"));
  EXPECT_EQ(account.walletReads, 1);
}

TEST_F(Loading, TheLobbyTakesNoInputWhileTheServerIsAwaited) {
  struct SlowServer : PendingLogin {
    // Does nothing, so the page goes on waiting until the test itself enters the lobby.
    void LoadUISceneComplete(LoadingPage&) override {}
  };
  const auto& account = Provide<AccountSteps, SlowServer>();
  const auto tryInput = [] {
    // Discards earlier entries, so the result holds only what these two inputs caused.
    TakeJournal();
    Tap();
    PressBack();
    return TakeJournal();
  };
  Scene::Load("UIScene");
  RunSeconds(5);
  EXPECT_THAT(tryInput(), IsEmpty()) << "during the check of a stored session";

  // The empty action leaves the wait in place after the login succeeds.
  LoadingPage::Instance()->ShowAccountLogin([] {});
  HideModule(AccountLogin);
  account.loginSucceeded();
  EXPECT_THAT(tryInput(), IsEmpty()) << "during the synchronisation after a login";

  LoadingPage::Instance()->EnterUISceneMainInterface();
  HideModule(PropertyDisplay);
  EXPECT_THAT(tryInput(), ElementsAre("click MainInterface", "back MainInterface"));
}

TEST_F(Loading, PausingSavesAndUploadsExceptDuringACheckout) {
  EnterLobby();
  // Provided after the lobby was entered, so no login gets in the way; only the checkout flag
  // matters here.
  auto& account = Provide<AccountSteps, PendingLogin>();
  runtime->SetPaused(true);
  EXPECT_THAT(TakeJournal(), ElementsAre("upload", "exchange saved"));
  EXPECT_EQ(Time::TargetFrameRate(), 0);
  runtime->SetPaused(false);
  EXPECT_EQ(Time::TargetFrameRate(), 30);

  account.isPaying = true;
  PlayerData::Instance().SetSelectedLevel(9);
  runtime->SetPaused(true);
  // During a checkout the game still saves locally, but it neither uploads nor stops its frames.
  EXPECT_THAT(TakeJournal(), ElementsAre("exchange saved"));
  EXPECT_EQ(Time::TargetFrameRate(), 30);
  // A crash and not Restart, since quitting saves too and would hide a missing save on pause.
  CrashAndRestart();
  EXPECT_EQ(PlayerData::Instance().GetSelectedLevel(), 9);
}

TEST_F(Loading, QuittingSaves) {
  EnterLobby();
  PlayerData::Instance().SetSelectedLevel(12);
  Restart();
  EXPECT_EQ(PlayerData::Instance().GetSelectedLevel(), 12);
}

TEST_F(Loading, TheDeviceIsClassedByItsWeakestFigure) {
  using enum DeviceQualityLevel;
  // Each row changes few figures, and the pairs mark the limits: 1024 MB of memory is Middle and
  // 1025 High, 180 MB of graphics memory is Middle and 181 High, one processor is Middle and two
  // are High.
  const std::pair<Device, DeviceQualityLevel> cases[] = {
      {{.graphicsDeviceVersion = "OpenGL ES 2.0"}, Low},
      {{.processorCount = 2, .systemMemoryMb = 1025, .graphicsMemoryMb = 181}, High},
      {{.graphicsApi = GraphicsApi::None}, Low},
      {{.systemMemoryMb = 1024}, Middle},
      {ProbeDesktopDevice(), High},
      {{.graphicsMemoryMb = 180}, Middle},
      {{.processorCount = 1}, Middle},
  };
  for (const auto& [device, level] : cases) {
    Service<Device>() = device;
    // The levels go up and down from row to row, so Init has to class the device afresh and not
    // keep an earlier result.
    PublicSceneObject::Instance().Init();
    EXPECT_EQ(QualitySetting::deviceQualityLevel(), level);
  }
}

}  // namespace
}  // namespace Marbeck
