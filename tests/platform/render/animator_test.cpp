/*
 * Plays small state machines on a model with one arm and compares the arm's local transform with
 * values worked out by hand. The machine is assembled from a shared asset and from states of the
 * model's own, which take precedence. Triggers or a direct call choose the state, the runtime's
 * clock moves it on, and the arm's rest pose (x = 1, scale 2) is the base on which the tracks
 * build.
 */
#include "platform/render/animation/animator.h"

#include "tests/platform/render/render_test.h"

namespace Marbeck {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnimatorTest : public RenderTest {
 protected:
  // The shared Lean has a track for a Tail that this model lacks, which is accepted. The shared
  // Jump would lift the arm by 99, so a height of 3 in the jump test shows that the model's own
  // Jump has replaced it.
  AnimatorTest() {
    Assets::Override("Animations/Shared", R"({
      "states": {
        "Idle": {"fade": 0},
        "Lean": {"fade": 0.4, "tracks": {"Arm": {"pos": [4, 0, 0]}, "Tail": {"rot": [0, 0, 9]}}},
        "Jump": {"tracks": {"Arm": {"pos": [0, 99, 0]}}}},
      "triggers": {"LeanTrigger": "Lean", "JumpTrigger": "Jump", "BackTrigger": {"to": "Idle", "from": ["Lean"]}}})");
    model = Build(R"({
      "Animator": {"include": "Animations/Shared", "states": {
        "Jump": {"fade": 0, "next": "Idle", "tracks": {"Body/Arm": {"linear": true, "pos": [[0, 0], [1, 0, 6, 0]]}}},
        "Wave": {"base": "Lean", "loop": true, "tracks": {"Arm": {"scale": [[0, 1], [0.5, 3], [1, 1]]}}}}},
      "children": [{"name": "Body", "children": [{"name": "Arm", "position": [1, 0, 0], "scale": 2}]}]})");
    animator = model->Get<Animator>();
    arm = model->FindDescendant("Arm");
  }

  SceneObject* model;
  Animator* animator;
  SceneObject* arm;
};

TEST_F(AnimatorTest, ATriggerBlendsIntoItsStateAsAnOffsetFromRest) {
  animator->SetTrigger("LeanTrigger");
  RunSeconds(0.2);
  // Half of the 0.4 second fade has passed, so half of the offset of 4 is added to the rest
  // position: 1 + 2 = 3. The full offset gives 5.
  EXPECT_NEAR(arm->LocalPosition().x, 3, 0.01f);
  RunSeconds(1);
  EXPECT_NEAR(arm->LocalPosition().x, 5, 0.01f);
}

TEST_F(AnimatorTest, AClipRunsAtTheSpeedThenGoesOnAndTellsOfIt) {
  std::vector<int> entered;
  std::vector<int> exited;
  animator->stateEntered.Connect([&](int state) { entered.push_back(state); });
  animator->stateExited.Connect([&](int state) { exited.push_back(state); });
  animator->speed = 0.5f;
  animator->SetTrigger("JumpTrigger");
  RunSeconds(1);
  // At half speed one second plays 0.5 of the clip, and the linear track is halfway to its height
  // of 6.
  EXPECT_THAT(arm->LocalPosition(), IsNear(Vec3(1, 3, 0), 0.01f));
  // That makes 2.2 seconds, or 1.1 of a clip that ends at 1, so the machine has gone on to Idle
  // without a fade.
  RunSeconds(1.2);
  EXPECT_THAT(arm->LocalPosition(), IsNear(Vec3(1, 0, 0), 0.01f));
  EXPECT_THAT(entered, ElementsAre(Animator::StringToHash("Jump"), Animator::StringToHash("Idle")));
  EXPECT_THAT(exited, ElementsAre(Animator::StringToHash("Idle"), Animator::StringToHash("Jump")));
}

TEST_F(AnimatorTest, ATriggerWaitsForItsStateUnlessItIsReset) {
  for (const bool reset : {false, true}) {
    // This trigger leads out of Lean and nowhere else. Set in Idle it stays pending, and unless it
    // is reset it fires as soon as Lean is entered, which brings the machine back to Idle.
    animator->SetTrigger("BackTrigger");
    RunFrames(3);
    if (reset) animator->ResetTrigger("BackTrigger");
    animator->SetTrigger("LeanTrigger");
    RunFrames(3);
    EXPECT_EQ(animator->CurrentState(), reset ? "Lean" : "Idle");
  }
}

TEST_F(AnimatorTest, ALoopPlaysOverItsBaseAndSwitchingOffStartsOver) {
  animator->Play("Wave");
  RunSeconds(2.5);
  // 2.5 seconds are two rounds and a half, where the key is 3. Scale tracks multiply the rest
  // scale, so 3 * 2 = 6, while the position of 5 comes from the base state Lean.
  EXPECT_THAT(arm->LocalScale(), IsNear(Vec3(6), 0.01f));
  EXPECT_NEAR(arm->LocalPosition().x, 5, 0.01f);

  model->SetActive(false);
  model->SetActive(true);
  EXPECT_EQ(animator->CurrentState(), "Idle");
  EXPECT_EQ(arm->LocalScale(), Vec3(2));
}

TEST_F(AnimatorTest, WrongMachinesAreRefused) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"("states": {"A": {"next": "B"}})", "no state \"B\""},
      {R"("states": {"A": {"base": "A"}})", "its own base"},
      {R"("states": {"A": {"tracks": {"X": {"pos": [[1, 0], [0, 0]]}}}})", "state A: track X"},
      {R"("include": "Animations/None")", "Animations/None: is missing"},
  };
  for (const auto& [settings, fault] : cases) {
    EXPECT_THAT(FaultOf(R"({"Animator": {)" + settings + "}}"), HasSubstr(fault));
  }
}

}  // namespace
}  // namespace Marbeck
