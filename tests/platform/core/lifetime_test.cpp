/*
 * Tests the order of the stages in a frame, and what ends with an object, its deactivation or its
 * scene. Components, routines and callbacks write words to one shared trace, and a test compares
 * the whole text, which pins down the order as well as what must not happen. Taking the trace
 * empties it, so each comparison covers only what came since the last one.
 */
#include "platform/core/assets.h"
#include "platform/core/component_registry.h"
#include "platform/core/interpolated.h"
#include "platform/core/time.h"
#include "platform/core/tween.h"
#include "tests/support/runtime_test.h"

namespace Marbeck {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Trace {
  std::string text;
};

void Note(std::string_view event) {
  Service<Trace>().text += std::string(event) + " ";
}

std::string TakeTrace() {
  return std::exchange(Service<Trace>().text, {});
}

class Witness : public Component {
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFixedStep() override { Note("step"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }
};

class Lifetime : public RuntimeTest {
 protected:
  SceneObject& object = Scene::Create("Object");
  Component& host = object.Add<Component>();
};

Task<int> AnswerAfter(float seconds) {
  // A shared_ptr calls its deleter even for a null pointer. The word is therefore noted whether
  // the task finishes or is destroyed while it waits.
  const std::shared_ptr<void> guard(nullptr, [](void*) { Note("released"); });
  co_await WaitSeconds(seconds);
  co_return 42;
}

Routine Ask() {
  Note("asked");
  Note(std::to_string(co_await AnswerAfter(0.2f)));
}

// Switching off its own object doesn't stop the routine on the spot: it runs on to the next
// co_await and is never resumed from there.
Routine HideOwnObject(SceneObject* object) {
  object->SetActive(false);
  Note("ran on");
  co_await NextFrame();
  Note("resumed");
}

// The wait is passed as a function because each turn needs a new one. The text is taken by value
// because the routine outlives the call that starts it.
Routine NoteEachFrame(Wait (*wait)(), std::string event) {
  while (true) {
    co_await wait();
    Note(event);
  }
}

TEST_F(Lifetime, AFrameRunsItsStagesInOrder) {
  object.Add<Witness>();
  host.StartRoutine(NoteEachFrame(EndOfFrame, "end"));
  host.StartRoutine(NoteEachFrame(NextFrame, "routine"));
  Tweens::Scale(object, 2, 1).OnUpdate([] { Note("tween"); });
  runtime->On(Phase::Physics).Connect([] { Note("triggers"); });
  runtime->On(Phase::Draw).Connect([] { Note("draw"); });
  RunFrames();
  EXPECT_EQ(TakeTrace(), "created enabled first step triggers frame routine tween late draw end ");

  const Handle<SceneObject> handle = object;
  // Destruction waits for the end of the frame, so the handle stays valid and the object goes
  // through one more complete frame, this time with two fixed steps.
  object.Destroy();
  EXPECT_TRUE(handle);
  RunFrames();
  EXPECT_EQ(TakeTrace(), "step triggers step triggers frame routine tween late draw end disabled destroyed ");
  // A new object may take over the freed slot, and the old handle must not lead to it.
  Scene::Create("Next tenant of the slot");
  EXPECT_FALSE(handle);
}

TEST_F(Lifetime, ARoutineRunsAtOnceAndGetsItsInnerTasksResult) {
  const RoutineId id = host.StartRoutine(Ask());
  EXPECT_EQ(TakeTrace(), "asked ");
  RunFrames(5);
  EXPECT_TRUE(IsRunning(id));
  RunFrames();
  EXPECT_EQ(TakeTrace(), "released 42 ");
  EXPECT_FALSE(IsRunning(id));
}

TEST_F(Lifetime, EverythingAnObjectOwnsEndsWithIt) {
  Signal<> signal;
  signal.Connect(&host, [] { Note("signal"); });
  host.StartRoutine(Ask());
  host.CallAfter(0.2f, [] { Note("call"); });
  Tweens::Scale(object, 2, 0.2f).OnComplete([] { Note("tween"); });
  object.Destroy();
  RunSeconds(1);
  signal.Raise();
  EXPECT_EQ(TakeTrace(), "asked released ");
}

TEST_F(Lifetime, DeactivationEndsRoutinesButNotCalls) {
  host.CallRepeatedly(0, 0.5f, [] { Note("tick"); });
  host.StartRoutine(HideOwnObject(&object));
  host.StartRoutine(Ask());
  // The refused routine never starts, which is why "asked" is missing from the trace below.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("inactive object")));
  RunSeconds(1);
  object.SetActive(true);
  RunFrames();
  // The calls come at about 0, 0.5 and 1 second although the object is inactive. Activating it
  // again doesn't bring the routine back.
  EXPECT_EQ(TakeTrace(), "ran on tick tick tick ");
}

TEST_F(Lifetime, HandlersMayChangeTheSignalThatCallsThem) {
  auto signal = std::make_unique<Signal<>>();
  // One Raise() meets every kind of change: a handler removed before its turn, one added that must
  // wait for the next Raise(), and the signal destroyed while handlers are still to come.
  signal->Connect([&] {
    signal->Disconnect(&host);
    signal->Connect([] { Note("too late"); });
  });
  signal->Connect(&host, [] { Note("disconnected"); });
  signal->Connect([&] {
    signal.reset();
    Note("destroyed the signal");
  });
  signal->Connect([] { Note("after its end"); });
  signal->Raise();
  EXPECT_EQ(TakeTrace(), "destroyed the signal ");
}

TEST_F(Lifetime, OnlyKeptObjectsOutliveTheScene) {
  // The scene text names the component, so it must be registered before the scene is loaded.
  Service<ComponentRegistry>().Add<Witness>("Witness");
  Assets::Override("scenes/Next", R"({"children": [{"name": "New", "Witness": {}}]})");
  const Handle<SceneObject> plain = object;
  const Handle<Component> kept = Scene::GetOrCreatePersistent<Component>("Kept");
  Scene::Load("Next");
  RunFrames();
  EXPECT_FALSE(plain);
  EXPECT_TRUE(kept);
  EXPECT_EQ(Scene::Find("New")->Parent(), nullptr);
  EXPECT_THAT(TakeTrace(), testing::StartsWith("created enabled first "));
}

TEST_F(Lifetime, AStallIsNotCaughtUpInFull) {
  int steps = 0;
  runtime->On(Phase::Physics).Connect([&] { ++steps; });
  runtime->Frame(60);
  // The frame runs just 16 steps, although the clock moves on by the whole 60 seconds.
  EXPECT_EQ(steps, 16);
  EXPECT_DOUBLE_EQ(Time::Real(), 60);
}

TEST_F(Lifetime, FixedStepMotionIsDrawnEvenly) {
  object.Add<Interpolated>();
  std::vector<float> drawn;
  runtime->On(Phase::Physics).Connect([&] { object.SetPosition(object.Position() + kForward * 3.0f); });
  runtime->On(Phase::Draw).Connect([&] { drawn.push_back(object.Position().z); });
  RunFrames(6);
  // Six frames hold ten steps of 3, so without interpolation the object would jump by 3 in some
  // frames and 6 in others. Drawn evenly, it moves 30 / 6 = 5 per frame.
  for (std::size_t frame = 1; frame < drawn.size(); ++frame) EXPECT_NEAR(drawn[frame] - drawn[frame - 1], 5, 1e-3);
  // Outside drawing, the position is the simulated one again: ten steps of 3.
  EXPECT_FLOAT_EQ(object.Position().z, 30);
}

}  // namespace
}  // namespace Marbeck
