/*
 * Checks the widgets one at a time, mostly on objects built from a few lines of JSON, without
 * loading the lobby. A test makes its object, sets device, assets or player data as needed, acts
 * on it, and runs frames only where the effect takes time. Expectations with no frames before them
 * therefore also check that the effect is immediate. Settings that a widget reads while it is
 * being made have to be in place before Make is called.
 */
#include "data/profile/player_data.h"
#include "platform/core/assets.h"
#include "platform/core/templates.h"
#include "platform/host/device.h"
#include "platform/render/model.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/text/fonts.h"
#include "tests/ui/shell_test.h"
#include "ui/boxes/side_panels.h"
#include "ui/boxes/ui_box_tween.h"
#include "ui/icons/data_sprite.h"
#include "ui/shell/quality_setting.h"
#include "ui/tool_controller.h"
#include "ui/widgets/button_tween.h"
#include "ui/widgets/my_click_trigger.h"
#include "ui/widgets/planning.h"
#include "ui/widgets/progress_bar.h"

namespace Marbeck {
namespace {

class Widgets : public ShellTest {
 protected:
  // Each call registers its JSON under a new name, Made1, Made2 and so on, so that an object never
  // comes from the template of an earlier call. The template must be registered before it is
  // instantiated.
  SceneObject& Make(const std::string& json) {
    const std::string name = fmt::format("Made{}", ++count_);
    Assets::Override("templates/" + name, json);
    return *Templates::Instantiate(name);
  }
  static void UseWeakDevice() {
    // The memory size has to be set before Init, which works out the quality from the device.
    Service<Device>().systemMemoryMb = 512;
    QualitySetting::Init();
  }

 private:
  int count_ = 0;
};

// The second Show comes 0.2 seconds into the hiding move. Running a full second afterwards gives
// the abandoned move time to end, and its end must not deactivate the box. The last part checks
// that an undisturbed Hide still does so.
TEST_F(Widgets, ABoxShownWhileItLeavesStaysShown) {
  auto& box = *Make(R"({"MainBg": {}, "UIBoxTween": {}})").Get<UIBoxBase>();
  box.Show();
  EXPECT_EQ(box.Object().LocalPosition(), GlobalConst::LeftHidePos);
  RunSeconds(0.4);
  box.Hide();
  RunSeconds(0.2);
  EXPECT_TRUE(box.IsActive());
  box.Show();
  RunSeconds(1);
  EXPECT_TRUE(box.IsActive());
  EXPECT_EQ(box.Object().LocalPosition(), GlobalConst::ShowPos);

  box.Hide();
  RunSeconds(0.4);
  EXPECT_FALSE(box.IsActive());
  EXPECT_EQ(box.Object().LocalPosition(), GlobalConst::RightHidePos);
}

// No frames run between the calls and the expectations, so a tween of any length would fail here.
// The final scale must still be set, since a box left at zero scale would stay invisible when
// shown.
TEST_F(Widgets, AWeakDeviceHidesAndShowsAtOnce) {
  UseWeakDevice();
  auto& box = *Make(R"({"MainBg": {}, "UIBoxTween": {"ShowTweenMode": "Enlarge", "HideTweenMode": "Shrink"}})")
                   .Get<UIBoxBase>();
  box.Hide();
  EXPECT_FALSE(box.IsActive());
  EXPECT_EQ(box.Object().LocalScale(), kZero);
  box.Show();
  EXPECT_EQ(box.Object().LocalScale(), kOne);
}

// The panels turn back while still sliding out, and the wait outlasts that first slide. A final
// SlideOut shows that the box still goes away when nothing interrupts it.
TEST_F(Widgets, SidePanelsThatTurnBackDoNotTakeTheirBoxAway) {
  auto& panels =
      *Make(R"({"SidePanels": {}, "children": [{"name": "LeftContent"}, {"name": "RightContent"}]})").Get<SidePanels>();
  panels.SlideOut();
  RunSeconds(0.2);
  panels.SlideIn();
  RunSeconds(1);
  EXPECT_TRUE(panels.IsActive());
  EXPECT_EQ(panels.RightContent->LocalPosition(), Vec3(210, 0, 0));
  panels.SlideOut();
  RunSeconds(0.5);
  EXPECT_FALSE(panels.IsActive());
}

// The doubled backslashes survive the raw string, and JSON turns each pair into one, so the label
// holds a typed backslash and letter. A typed \r\n must give one break, not two. The label is
// inactive, so Show has to reach inactive children as well.
TEST_F(Widgets, ShowingTurnsTypedEscapesIntoLineBreaks) {
  SceneObject& box = Make(R"({"MainBg": {}, "children": [{"active": false, "name": "Label",
                              "Text": {"text": "A\\r\\nB\\nC\\rD"}}]})");
  box.Get<UIBoxBase>()->Show();
  EXPECT_EQ(box.GetInChildren<Text>()->text, "A\nB\nC\nD");
}

TEST_F(Widgets, LabelsTakeTheGamesFontOrABuiltInOneUntilThatLoads) {
  Assets::Override("Fonts/Nunito", "");
  SceneObject& item =
      Make(R"({"ItemGame": {}, "children": [{"active": false, "name": "Label", "Text": {"text": "iiii"}}]})");
  Text& label = *item.Find("Label")->Get<Text>();
  EXPECT_EQ(label.font, &Service<Fonts>().BuiltIn("Arial.ttf"));
  // The width is measured before the font asset changes. Comparing it later shows that the text is
  // laid out anew in the new font, beyond the pointer having changed.
  const float builtInWidth = label.Layout().size.x;

  Assets::Override("Fonts/Nunito", R"({"family": "Quicksand"})");
  item.Add<UIBoxBase>().Show();
  EXPECT_EQ(label.font, &Service<Fonts>().Default());
  EXPECT_NE(label.Layout().size.x, builtInWidth);
}

TEST_F(Widgets, AMissingPartIsReportedRatherThanFatal) {
  // Row lies below Panel, so "Row/Count" is found although the path does not start directly under
  // the item.
  auto& item = *Make(R"({"ItemGame": {}, "children": [{"name": "Panel", "children": [
                         {"name": "Row", "children": [{"name": "Count", "Text": {}}]}]}]})")
                    .Get<ItemGame>();
  item.SetText("Row/Count", 7);
  EXPECT_EQ(item.Object().GetInChildren<Text>()->text, "7");
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  item.SetText("Title", "Hello");
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("\"Title\"")));
}

// The lobby is not ready at first, so the first tap is dropped. Changing only the scene type lets
// the same tap through. The scale of 2 must survive the click, so the button may not reset itself
// to 1.
TEST_F(Widgets, OnlyALobbyThatIsNotReadyIgnoresClicks) {
  SceneObject& canvas = Make(R"({"Canvas": {"overlay": true}, "children": [{"use": "Kit/Button", "scale": 2}]})");
  auto& trigger = *canvas.GetInChildren<MyClickTrigger>();
  int clicks = 0;
  trigger.onMyOwnEvent.Connect([&] { ++clicks; });
  Tap();
  EXPECT_EQ(clicks, 0);
  State().SceneName = SceneType::GameScene;
  Tap();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(trigger.Object().LocalScale(), Vec3(2));
}

// No release is ever sent: the button has to shrink back by itself after the first six frames.
TEST_F(Widgets, AButtonThatCannotBeHeldSwellsAndSpringsBackInSixFramesEach) {
  SceneObject& button = Make(R"({"ButtonTween": {"canButtonBeHeldDown": false}})");
  button.Get<Button>()->OnPointerDown({});
  RunFrames(6);
  EXPECT_NEAR(button.LocalScale().x, 1.1f, 1e-4);
  RunFrames(6);
  EXPECT_NEAR(button.LocalScale().x, 1, 1e-4);
}

TEST_F(Widgets, AKitButtonSwellsFromTheSizeItHasAtRest) {
  SceneObject& canvas = Make(R"({"Canvas": {"overlay": true}, "children": [{"use": "Kit/Button", "scale": 0.5}]})");
  Button& button = *canvas.GetInChildren<Button>();
  SceneObject& object = button.Object();
  // Sends one pointer event to the button and returns its scale six frames later, when the
  // swelling or shrinking is complete.
  const auto scaleAfter = [&](void (Button::*pointer)(const PointerEvent&)) {
    (button.*pointer)({});
    RunFrames(6);
    return object.LocalScale().x;
  };
  EXPECT_NEAR(scaleAfter(&Button::OnPointerDown), 0.55f, 1e-4);
  EXPECT_NEAR(scaleAfter(&Button::OnPointerUp), 0.5f, 1e-4);

  // Activating the button again makes it take 0.8 as its size at rest, so the next press swells it
  // to 0.8 * 1.1 = 0.88.
  object.SetLocalScale(Vec3(0.8f));  // as a layout does
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_EQ(object.LocalScale(), Vec3(0.8f));
  EXPECT_NEAR(scaleAfter(&Button::OnPointerDown), 0.88f, 1e-4);
  // The button is at 0.88 here. It must return to 0.8, or each interrupted press would leave it
  // larger than before.
  object.SetActive(false);  // taken away while held
  object.SetActive(true);
  EXPECT_EQ(object.LocalScale(), Vec3(0.8f));
}

// Both parts start inactive, so nothing is grey until they are activated. The alpha of 80 in
// hexadecimal is 128 / 255, about 0.502, which is why the check allows 0.01.
TEST_F(Widgets, AGreyMaterialGreysAPictureAndAModelWhenTheyAreShown) {
  SceneObject& parts = Make(R"({"children": [
      {"name": "Picture", "active": false, "Image": {},
       "ChangeToGrayMaterial": {"grayMaterial": {"grey": true, "color": "#ffffff80"}}},
      {"name": "Model", "active": false, "Model": {}, "ChangeToGrayMaterial": {"grayMaterial": {"grey": true}}}]})");
  const Image& picture = *parts.Find<Image>("Picture");
  const Model& model = *parts.Find<Model>("Model");
  EXPECT_FALSE(picture.grey);
  EXPECT_FALSE(model.material.grey);
  for (SceneObject* part : parts.Children()) part->SetActive(true);
  EXPECT_TRUE(picture.grey);
  EXPECT_NEAR(picture.color.a, 0.5f, 0.01f);
  EXPECT_TRUE(model.material.grey);
}

TEST_F(Widgets, OnlyALowDeviceGoesWithoutTheLobbysGlints) {
  const std::pair<GraphicsApi, bool> cases[] = {{GraphicsApi::OpenGLES3, true}, {GraphicsApi::OpenGLES2, false}};
  for (const auto& [api, isShown] : cases) {
    Service<Device>().graphicsApi = api;
    QualitySetting::Init();
    // The glints are a child of a plain parent, so the test reads their own active flag as the
    // template left it.
    SceneObject& glints = *Make(R"({"children": [{"use": "Lobby/Glints"}]})").Child(0);
    EXPECT_EQ(glints.ActiveSelf(), isShown);
    glints.SetActive(true);  // as a box that shows them does
    // On the low device even an explicit SetActive(true) must not bring the glints back.
    EXPECT_EQ(glints.ActiveInHierarchy(), isShown);
    EXPECT_EQ(glints.Get<ParticleSystem>()->IsPlaying(), isShown);
  }
}

// Positions are listed in child order: c, a, B. Sorting by name ignores case, so a takes 0, B -200
// and c -400, which reads as -400, 0, -200. A grid without a width gives no positions. With two
// items to a page and one to a row, B opens the second page, 200 to the right. On the circle the
// children stand 120 degrees apart: 5 + 100 = 105, then 5 - 50 = -45.
TEST_F(Widgets, PlanningArrangesChildren) {
  const std::pair<const char*, std::vector<Vec2>> cases[] = {
      {R"("IsMiddleInOrder": true)", {{-200, 0}, {0, 0}, {200, 0}}},
      {R"("arrangement": "Vertical", "IsMiddleInOrder": true)", {{0, 200}, {0, 0}, {0, -200}}},
      {R"("IsInOrder": false, "sortedByName": true)", {{-400, 0}, {0, 0}, {-200, 0}}},
      {R"("arrangement": "Grid", "GridWidthNum": 2)", {{0, 0}, {200, 0}, {0, -200}}},
      {R"("arrangement": "Grid")", {}},
      {R"("arrangement": "Page", "EachPageItemNum": 2, "EachPageItemWidthNum": 1)", {{0, 0}, {0, -200}, {200, 0}}},
      {R"("arrangement": "Circle", "radiu": 100, "centerPos": [5, 0])", {{105, 0}, {-45, 87}, {-45, -87}}},
  };
  for (const auto& [settings, expected] : cases) {
    SceneObject& row = Make(R"({"children": [{"name": "c"}, {"name": "a"}, {"name": "B"}], "Planning": {)" +
                            std::string(settings) + "}}");
    std::vector<Vec2> positions;
    for (const Vec3& position : row.Get<Planning>()->ApplySortEffect()) positions.emplace_back(glm::round(position));
    EXPECT_EQ(positions, expected) << settings;
  }
}

// Both bars write to the same image. The fraction is limited to 0 to 1, so 3 fills the bar, and a
// NaN has to empty it and not reach the image.
TEST_F(Widgets, ProgressBarsDrawTheirFraction) {
  SceneObject& bar = Make(R"({"Image": {}, "ProgressBar": {}, "ProgressBarNoMask": {}})");
  bar.Get<ProgressBar>()->SetProgress(0.25f);
  EXPECT_EQ(bar.Get<Image>()->fillAmount, 0.25f);
  bar.Get<ProgressBarNoMask>()->SetProgress(3);
  EXPECT_EQ(bar.Get<Image>()->fillAmount, 1);
  bar.Get<ProgressBarNoMask>()->SetProgress(std::nanf(""));
  EXPECT_EQ(bar.Get<Image>()->fillAmount, 0);
}

// Frames run after the unknown name so that a late update by the widget would show up as a lost
// sprite.
TEST_F(Widgets, AnIconKeepsItsSpriteUntilAKnownNameIsChosen) {
  SceneObject& icon = Make(R"({"Image": {"sprite": "coin_icon"}, "DataSprite": {}})");
  EXPECT_FALSE(SetIcon(icon, "no_such_icon"));
  RunFrames();
  EXPECT_EQ(icon.Get<Image>()->sprite, Service<Sprites>().Find("coin_icon"));
  EXPECT_TRUE(SetIcon(icon, "jewel_icon"));
  EXPECT_EQ(icon.Get<Image>()->sprite, Service<Sprites>().Find("jewel_icon"));
}

TEST_F(Widgets, AnIconChoosesFromItsCollectionsVariant) {
  // The collection holds no sprites itself: phone leads to 42, DataSystem_42 leads to PhoneIcons,
  // and the names are looked up there.
  Assets::Override("Icons", R"({"hasPlatformData": true, "spriteCollectionPlatforms": ["phone"],
                                "spriteCollectionPlatformGUIDs": ["42"]})");
  Assets::Override("DataSystem/DataSystem_42", R"({"objectReference": "PhoneIcons"})");
  Assets::Override("PhoneIcons", R"({"spriteDefinitions": [{"name": "gold", "sprite": "coin_1"},
      {"name": "gold", "sprite": "coin_2"}, {"name": "gem", "sprite": "jewel_1"}]})");
  auto& icon = *Make(R"({"Image": {}, "DataSprite": {"collection": "Icons"}})").Get<DataSprite>();
  int changes = 0;
  icon.SpriteChanged.Connect([&](ManagerSprite&) { ++changes; });
  icon.SetSprite("gold");
  // Of two definitions with the same name the later one wins, here index 1 with coin_2. Choosing
  // it again raises no second change.
  icon.SetSprite("gold");
  RunFrames();
  EXPECT_EQ(icon.Get<Image>()->sprite, Service<Sprites>().Find("coin_2"));
  // An index past the end is held to the last definition, 2, which makes the second change.
  icon.SetSprite(99);
  EXPECT_EQ(icon.spriteId(), 2);
  EXPECT_EQ(changes, 2);
}

// Counting starts at the row after the given model and spends as it goes. From 101 with 500 coins
// and 20 jewels, 102 takes 300 coins, 103 is passed over because it costs neither coins nor
// jewels, and 104 takes 20 jewels. The 200 coins left do not pay for 105, so the count is 2.
// Nothing follows 105, hence 0.
TEST_F(Widgets, TheUpgradeBadgeCountsTheLevelsThatCanBePaidInARow) {
  Assets::Override("Data/ModelData",
                   "Id,MaxLevel,UpgradeCost,UpgradeCostType\n101,5,50,Jewel\n102,5,300,Coin\n103,5,9,Apple\n"
                   "104,5,20,Jewel\n105,5,300,Coin\n");
  const std::array<int, 4> cases[] = {
      {101, 299, 99, 0}, {101, 500, 19, 1}, {101, 500, 20, 2}, {101, 600, 20, 3},
      {105, 600, 20, 0}, {100, 600, 49, 0}, {100, 0, 50, 1},
  };
  for (const auto [model, coins, jewels, expected] : cases) {
    PlayerData::Instance().SetItemNum(ItemType::Coin, coins);
    PlayerData::Instance().SetItemNum(ItemType::Jewel, jewels);
    EXPECT_EQ(ToolController::GetTipCounnt(model), expected) << model << " " << coins << " " << jewels;
  }
}

}  // namespace
}  // namespace Marbeck
