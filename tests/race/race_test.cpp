/*
 * Implements the race fixture: it writes a course into the data tables, starts a headless race on
 * it and moves cars about. Start restarts the runtime, overrides the tables and installs recording
 * presenters before the race is set up, so its first messages are caught too. The recorders turn
 * calls into short strings in the fixture's told list, and the box recorder also hands over the
 * callback it was given. Tests then drive the race frame by frame.
 */
#include "tests/race/race_test.h"

#include "platform/core/enum_names.h"
#include "platform/core/time.h"
#include "race/items/normal_car_item.h"
#include "race/presenters/race_audio.h"
#include "race/presenters/race_boxes.h"
#include "race/presenters/race_hud.h"

namespace Marbeck {
namespace {

// Adds note-taking to any presenter. It holds only a reference to the list, which must outlive the
// presenter.
template <class Presenter>
class Recorder : public Presenter {
 public:
  explicit Recorder(std::vector<std::string>& told) : told_(told) {}

 protected:
  // Writes the label, a space and the value. Enums are turned into their names first and sent
  // through again, so a sound is noted as "sound Get" and a flag as "ink true".
  template <class Value>
  void Note(std::string_view what, Value value) {
    if constexpr (std::is_enum_v<Value>) {
      Note(what, EnumName(value));
    } else {
      told_.push_back(fmt::format("{} {}", what, value));
    }
  }

 private:
  std::vector<std::string>& told_;
};

struct RecordingAudio : Recorder<RaceAudio> {
  using Recorder::Recorder;
  void PlaySound(SoundName sound) override { Note("sound", sound); }
};

struct RecordingHud : Recorder<RaceHud> {
  using Recorder::Recorder;
  void SetPropLock(bool isLocked) override { Note("lock", isLocked); }
  void SetInk(bool isShown) override { Note("ink", isShown); }
  void ShowBeHit(PropType prop) override { Note("hit by", prop); }
  void ShowHit(PropType prop) override { Note("hit with", prop); }
  void ShowOpponentTips(int carId, float xPercent, float distance) override {
    // The distance is rounded to whole metres, so tests can compare the text exactly.
    Note("behind", fmt::format("{} {} {:.0f}", carId, xPercent, distance));
  }
};

struct RecordingFeedback : Recorder<RaceFeedback> {
  using Recorder::Recorder;
  void ShowCircleCount(int lap) override { Note("lap", lap); }
  void ShowWeedOut(int carId) override { Note("out", carId); }
};

struct RecordingTutorial : Recorder<RaceTutorial> {
  using Recorder::Recorder;
  // Uses the step's own name as the label, for example "GamePlayerUIRightGuide 9".
  void ShowGuide(UIGuideType step, int bubbleId) override { Note(EnumName(step), bubbleId); }
};

// Nothing here calls a callback. It is stored in the fixture, where a later hint or gift
// overwrites it, and the test calls it to act as the user.
struct RecordingBoxes : Recorder<RaceBoxes> {
  RecordingBoxes(std::vector<std::string>& told, std::function<void()>& callback)
      : Recorder(told), callback(callback) {}

  void ShowModule(UISceneModuleType module) override { Note("box", module); }
  void ShowHint(bool isWin, std::function<void()> onHidden) override {
    Note("hint", isWin ? "win" : "fail");
    callback = onHidden;
  }
  void ShowLevelGift(PayType offer, std::function<void()> onBought) override {
    Note("gift", offer);
    callback = onBought;
  }

  std::function<void()>& callback;
};

// Sixteen points on a circle of radius 500 around (500, 0, 0). The first is the origin, where the
// road heads along +z, and the fifth is (500, 0, 500). The closing point isn't repeated.
std::string Ring() {
  constexpr int kPoints = 16;
  constexpr float kRadius = 500;
  std::string points;
  for (int i = 0; i < kPoints; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / kPoints;
    points +=
        fmt::format("{}{:.3f}*0*{:.3f}", i ? "^" : "", kRadius * (1 - std::cos(angle)), kRadius * std::sin(angle));
  }
  return points;
}

void OverrideTables(const TestCourse& course) {
  std::string startGroup;
  // Every item ends with a separator, because the far coin that stretches the group to 100 km
  // always follows.
  for (const std::string& item : course.items) startGroup += item + "|";
  const std::string bonusGroup = course.bonusGroup.empty() ? "" : fmt::format("5000,{}\n", course.bonusGroup);
  Assets::Override("Data/ItemGroupData",
                   fmt::format("Id,Content\n1,{}CoinProp^0*0*100000^\n{}{}", startGroup, bonusGroup, course.groups));
  // Road 2 has a single point, too few for a path, and serves the tests of broken tables.
  Assets::Override("Data/RoadData", fmt::format("Id,Content\n1,{}\n2,5*0*5", Ring()));
  // Only level 1 gets a row, so any other ordinary level has no mode.
  Assets::Override(
      "Data/GameLevelData",
      fmt::format("Id,Content,UseTime,CircleCount,OpponentList,GameLevelModel,SceneType,RoadModelName,"
                  "RoadPointID\n1,{},{},{},{},{},coast,coast,{}",
                  course.groupIds, course.useTime, course.laps, course.opponents, course.mode, course.roadId));
  // A second level, so that the player can stand at the one whose tutorial teaches items.
  Assets::Override("Data/LevelData", fmt::format("Id,MissionIdList,MissionNumList,AheadDis,DropItemRewardIdList,"
                                                 "DropItemRewardIdListCount\n1,2,{0},150,10,3\n2,2,{0},150,10,3",
                                                 course.minRank));
  Assets::Override("Data/WuJingConfigData", fmt::format("Id,IDList\n1,{}", course.groupIds));
  std::string courses = "Id,SceneName,PathModelName,PathId,InitTime,ReduceTime,MinTime";
  // The last three numbers are the starting allowance, the reduction per course and the floor, in
  // seconds. With no courses only the header remains.
  for (int id = 1; id <= course.endlessCourses; ++id) courses += fmt::format("\n{},coast,coast,1,60,12,30", id);
  Assets::Override("Data/WuJingScenepathData", courses);
}

}  // namespace

void RaceTest::Start(const TestCourse& course) {
  CrashAndRestart();
  // Comes after the restart, so that nothing told by the old race stays in the list.
  told.clear();
  OverrideTables(course);
  Provide<RaceAudio, RecordingAudio>(told);
  Provide<RaceHud, RecordingHud>(told);
  Provide<RaceFeedback, RecordingFeedback>(told);
  Provide<RaceTutorial, RecordingTutorial>(told);
  Provide<RaceBoxes, RecordingBoxes>(told, boxCallback);
  const HeadlessRace race(course.level, course.heroId);
}

void RaceTest::RunSteps(int count) {
  for (int step = 0; step < count; ++step) runtime->Frame(Time::kFixedStep);
}

// The speed is the cap at the time of the call, so a test that wants another cap or speed sets it
// on the returned car.
CarMove& RaceTest::Put(int index, float moveLen, float xOffset) {
  CarMove& car = Car(index);
  car.startPosLen = moveLen;
  car.xOffset = xOffset;
  car.speed = car.maxSpeed;
  // Switched off meanwhile, so that it doesn't touch what lies on the way.
  car.Object().SetActive(false);
  car.StartRun();
  car.Object().SetActive(true);
  return car;
}

// Both values must be zero, or the car would pull away again. Setting a speed afterwards gives a
// car that moves without speeding up.
CarMove& RaceTest::Park(int index, float moveLen, float xOffset) {
  CarMove& car = Put(index, moveLen, xOffset);
  car.speed = car.acceleration = 0;
  return car;
}

// Takes the first traffic car found, so the course must have laid one near enough to have spawned.
CarMove& RaceTest::Traffic() {
  return *Scene::FindComponent<NormalCarItem>()->Get<CarMove>();
}

}  // namespace Marbeck
