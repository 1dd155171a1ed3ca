/*
 * Opens and closes lobby boxes and checks what the player would notice: which box takes a tap,
 * where back leads, what is drawn over what and when the heroes return. Drawing order is worked
 * out from cameras and canvases, not from pixels. The tests rely on one current module at a time,
 * on which taps and the way back depend.
 */
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "tests/ui/shell_test.h"
#include "ui/navigation/actor_camera_controller.h"
#include "ui/navigation/lobby_boxes.h"
#include "ui/navigation/translucent_ui_mask_manager.h"

namespace Marbeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Navigation : public ShellTest {
 protected:
  static Image& Backdrop(std::string_view name) {
    return *TranslucentUIMaskManager::Instance()->Object().Find<Image>(name);
  }
  static float DepthOf(int layer) {
    for (const Camera* camera : Scene::FindComponents<Camera>()) {
      // The first camera that sees the layer decides; -1 means that none does.
      if (camera->Sees(layer)) return camera->depth;
    }
    return -1;
  }
  static float DepthOf(NamedLayer layer) { return DepthOf(LayerIndex(layer)); }
  /// Greater is drawn later.
  static std::pair<float, int> DrawOrder(const SceneObject& object) {
    // Pairs compare the camera's depth first, and the canvas order counts only between equal
    // depths: {-0.5, 9} is drawn before {0, 1}.
    return {DepthOf(object.Layer()), object.GetInParent<Canvas>()->sortingOrder};
  }
};

TEST_F(Navigation, ATapReachesOnlyTheCurrentModulesLayer) {
  EnterLobby();
  // The lobby's button lies clear of the boxes' buttons.
  BoxObject(MainInterface).Find("Button")->SetLocalPosition({-300, 0, 0});
  const auto tapBoth = [] {
    TakeJournal();
    // The first tap aims at the lobby's moved button and the second at the middle, where the other
    // boxes have theirs.
    Tap({-300, 0});
    Tap();
    return TakeJournal();
  };
  HideModule(PropertyDisplay);
  EXPECT_THAT(tapBoth(), ElementsAre("click MainInterface"));
  ShowModule(SignIn);
  EXPECT_THAT(tapBoth(), ElementsAre("click SignIn"));
  ShowModule(Shop);
  ShowModule(PropertyDisplay);
  // PropertyDisplay was shown last but doesn't become current, so Shop keeps the taps.
  EXPECT_THAT(tapBoth(), ElementsAre("click Shop"));
  ShowModule(GameSkill);
  EXPECT_THAT(tapBoth(), IsEmpty());
  HideModule(Shop);
  // Hiding Shop leads to the box that Shop was shown from, although GameSkill was opened later.
  EXPECT_THAT(tapBoth(), ElementsAre("click SignIn"));
}

TEST_F(Navigation, BackReturnsToWhereEachBoxWasLastShownFrom) {
  EnterLobby();
  ShowModule(LevelSelect);
  ShowModule(LevelInfo);
  ShowModule(PropertyDisplay);
  PressBack();
  // PropertyDisplay isn't a step on the way back either: back closes LevelInfo.
  EXPECT_EQ(CurrentModule(), LevelSelect);
  EXPECT_FALSE(BoxObject(LevelInfo).ActiveSelf());
  PressBack();
  EXPECT_EQ(CurrentModule(), MainInterface);

  ShowModule(LevelSelect);
  ShowModule(NewPlayerGift);
  ShowModule(NewPlayerGift);
  PressBack();
  EXPECT_EQ(CurrentModule(), LevelSelect) << "a box shown again while current became its own way back";
  PressBack();

  ShowModule(Setting);
  ShowModule(Shop);
  HideModule(Setting);
  // Shop was opened last, yet hiding Setting returns to the box that Setting was opened from.
  EXPECT_EQ(CurrentModule(), MainInterface) << "hiding doesn't ask which box is current";

  ShowModule(GameRank);
  TakeJournal();
  PressBack();
  HideModule(GameRank);
  HideModule(MainInterface);
  // For GameRank neither back nor hiding changes the current module, and nothing is written to the
  // journal.
  EXPECT_EQ(CurrentModule(), GameRank);
  EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(Navigation, ABoxWithoutATemplateIsSkippedAndCannotBeShown) {
  // The list of boxes must be cut down before the lobby builds them.
  ListBoxesExcept("shopControllor");
  EnterLobby();
  ShowModule(Shop);
  EXPECT_EQ(CurrentModule(), MainInterface);
  EXPECT_EQ(CountLogged("[UIManager] ShowModule ignored because module is not initialized. module=Shop"), 1);
  EXPECT_TRUE(UIManager::Instance()->IsModuleReady(Strength));
}

TEST_F(Navigation, TheDimmerLiesUnderEveryBoxAndOverAllLowerLayers) {
  EnterLobby();
  for (const BoxStep& step : LobbyBoxes()) {
    if (!step.module) continue;
    // Only boxes whose row asks for a visible dimmer are compared.
    if (const auto style = RowOf(*step.module).dimmer; !style || !style->dims) continue;
    SCOPED_TRACE(step.field);
    // The dimmer's previous place must not matter.
    ShowModule(ShopSecondSure);
    ShowModule(*step.module);
    // Gives the fade time to finish, as the colour is compared exactly below.
    RunSeconds(0.4);

    // Of the two backdrops blackBg counts when it is active, otherwise imgBG.
    const Image& top = Backdrop("blackBg").IsActive() ? Backdrop("blackBg") : Backdrop("imgBG");
    const SceneObject& box = BoxObject(*step.module);
    EXPECT_EQ(top.color, TranslucentUIMaskManager::showColor);
    EXPECT_LT(DrawOrder(top.Object()), DrawOrder(box));
    EXPECT_GT(DepthOf(top.Object().Layer()), DepthOf(NamedLayer::MainActor));
    for (const auto lower : {LevelInfo, CharacterDetail, Shop}) {
      // A box on the same or a higher layer says nothing about this rule, so it is passed over.
      if (BoxObject(lower).Layer() >= box.Layer()) continue;
      EXPECT_GT(DrawOrder(top.Object()), DrawOrder(BoxObject(lower)));
    }
  }
}

TEST_F(Navigation, TheDimmerFadesOutFitsTheScreenAndLeavesTheTutorialsSubjectInSight) {
  EnterLobby();
  const SceneObject& picture = Backdrop("imgBG").Object();
  ShowModule(LevelInfo);
  Service<Screen>() = {1024, 768};
  RunSeconds(0.4);
  // The screen changes while the dimmer is up and the picture must follow. Its x scale is negative
  // because it is mirrored; both sides have the size 1.25.
  EXPECT_NEAR(picture.LocalScale().x, -1.25f, 1e-4);
  EXPECT_NEAR(picture.LocalScale().y, 1.25f, 1e-4);

  ShowModule(UIGuide);
  // The tutorial must not pull the dimmer up over the box it is explaining.
  EXPECT_LT(DrawOrder(picture), DrawOrder(BoxObject(LevelInfo)));

  HideModule(LevelInfo);
  RunSeconds(0.4);
  EXPECT_FALSE(Backdrop("blackBg").IsActive());
  EXPECT_EQ(Backdrop("imgBG").color.a, 0);
}

TEST_F(Navigation, OnlyTheTutorialKeepsTheHeroesLifted) {
  EnterLobby();
  ActorCameraController1::Instance()->SetCameraDepth(4);
  ShowModule(UIGuide);
  ShowModule(PropertyDisplay);
  // Neither the tutorial nor PropertyDisplay lowers the heroes, who are above the first dialogs at
  // depth 4.
  EXPECT_GT(DepthOf(NamedLayer::MainActor), DepthOf(NamedLayer::FirstDialog));
  ShowModule(Shop);
  ShowModule(Setting);
  EXPECT_LT(DepthOf(NamedLayer::MainActor), DepthOf(NamedLayer::FirstDialog));
  // Shop brings the depth back, and Setting finds nothing left to restore, hence one line.
  EXPECT_EQ(CountLogged("[UI Layer] Restored ActorCamera1 depth from 4 to -0.5."), 1);
}

TEST_F(Navigation, TheLobbyCannotStayHiddenWhileItIsCurrent) {
  EnterLobby();
  SceneObject& lobby = BoxObject(MainInterface);
  ShowModule(LevelSelect);
  lobby.SetActive(false);
  lobby.SetLocalPosition(GlobalConst::TopHidePos);
  RunFrames(2);
  // While another box is current the lobby may stay hidden, so nothing corrects it.
  EXPECT_FALSE(lobby.ActiveSelf());

  HideModule(LevelSelect);
  RunFrames(2);
  EXPECT_TRUE(lobby.ActiveInHierarchy());
  // Once the lobby is current again, both its activity and its place are put right, with one line
  // in the log.
  EXPECT_EQ(lobby.LocalPosition(), GlobalConst::ShowPos);
  EXPECT_EQ(CountLogged("[UI Invariant]"), 1);
}

TEST_F(Navigation, TheHeroesReturnHalfASecondAfterTheLastRestore) {
  EnterLobby();
  UIManager& manager = *UIManager::Instance();
  ShowModule(GiftPackage);
  manager.RestoreMainInterfaceAfterModalClose("first");
  EXPECT_EQ(CurrentModule(), MainInterface);
  RunSeconds(0.3);
  manager.RestoreMainInterfaceAfterModalClose("second");
  RunSeconds(0.4);
  // 0.7 s after the first restore but only 0.4 s after the second: the later call has started the
  // half second again.
  EXPECT_THAT(TakeJournal(), testing::Not(testing::Contains("heroes shown")));
  RunSeconds(0.3);
  EXPECT_THAT(TakeJournal(), ElementsAre("heroes shown", "show PropertyDisplay"));
  // The second restore is the one that took effect, now 0.7 s old.
  EXPECT_EQ(CountLogged("restore applied. source=second uiCanvas=True main=True model=True"), 1);

  manager.RestoreMainInterfaceAfterModalClose("third");
  ShowModule(Shop);
  RunSeconds(1);
  EXPECT_EQ(CurrentModule(), Shop) << "a late restore must not take over from a box opened since";
}

}  // namespace
}  // namespace Marbeck
