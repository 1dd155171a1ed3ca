/*
 * Picks the course of the race, turns its control points into a closed, smoothed line and answers
 * where a given distance along that line lies. Init chooses the source unless isTest keeps the
 * preset ids, smooths and measures the line, and builds road and scenery only if the length is
 * usable. smoothPointList and pointLenInPath run in parallel: entry i of the second is the
 * distance travelled to reach point i. Every query rests on that pairing and on pathLen.
 */
#include "race/road/road_path_manager.h"

#include "data/profile/player_data.h"
#include "data/tables/game_level_data.h"
#include "data/tables/track_data.h"
#include "data/tables/wu_jing_data.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/unused_assets.h"
#include "platform/text/numbers.h"
#include "race/presenters/race_models.h"
#include "race/road/path_smoother.h"

namespace Marbeck::ScriptsGameScene {

void RoadPathManager::Describe(Fields& fields) {
  fields("isTest", isTest);
  fields("pathId", pathId);
  fields("pathModelName", pathModelName);
  fields("sceneName", sceneName);
}

void RoadPathManager::OnCreated() {
  RegisterInstance();
  Init();
}

void RoadPathManager::OnFrame() {
  // Reading the flag also clears it, so one request gives one rebuild.
  if (!std::exchange(isRefresh, false)) return;
  RegisterInstance();
  DestoryResource();
  Init();
  Log::Info("refresh road path");
}

void RoadPathManager::Init() {
  if (!isTest && !ChooseSource()) return;
  std::vector<Vec3> points = RoadData::Instance().GetPointList(pathId);
  // Repeating the first point closes the loop: A, B, C becomes A, B, C, A, and the lap includes
  // the way from C back to A. The check matters because front() on an empty list is undefined.
  if (!points.empty()) points.push_back(points.front());
  smoothPointList = PathSmoother::GetSmoothPath(points);
  CalPahtLen();
  if (pathLen <= 0) return;
  LoadPathModel(pathModelName);
  LoadSceneModel(sceneName);
}

bool RoadPathManager::ChooseSource() {
  if (PlayerData::Instance().IsWuJinGameMode()) {
    const auto& courses = WuJingScenepathData::Instance();
    const std::vector<int> ids = courses.GetIds();
    if (ids.empty()) {
      Log::Error("The endless run has no course.");
      return false;
    }
    wujinPathId = ids[Random::Range(0, static_cast<int>(ids.size()))];
    pathModelName = courses.GetPathModelName(wujinPathId);
    pathId = courses.GetPathID(wujinPathId);
    sceneName = courses.GetSceneName(wujinPathId);
    return true;
  }
  const auto& levels = GameLevelData::Instance();
  const int level = PlayerData::Instance().GetSelectedLevel();
  const std::optional<int> roadId = ParseInt(levels.GetRoadPointID(level));
  if (!roadId) {
    Log::Error("Level {} names no road.", level);
    return false;
  }
  // The fields are assigned only once the id has parsed, so a failed level leaves the previous
  // choice whole.
  pathModelName = levels.GetRoadModelName(level);
  pathId = *roadId;
  sceneName = levels.GetSceneType(level);
  return true;
}

void RoadPathManager::CalPahtLen() {
  pathLen = 0;
  // The first point lies at distance 0. Steps of 3 and 4 between three points give {0, 3, 7} and a
  // pathLen of 7.
  pointLenInPath = {0};
  for (std::size_t i = 1; i < smoothPointList.size(); ++i) {
    pathLen += glm::distance(smoothPointList[i - 1], smoothPointList[i]);
    pointLenInPath.push_back(pathLen);
  }
  // Smoothing a single point leaves rounding noise, not a road.
  constexpr float kShortestRoad = 1;
  if (pathLen >= kShortestRoad) return;
  // Zero is the mark of an unusable road that Init and GetPointByLen test for.
  pathLen = 0;
  Log::Error("no path");
}

void RoadPathManager::LoadPathModel(const std::string& name) {
  roadModel_ = Service<RaceWorld>().BuildRoad(*this, "Road/" + name);
}

void RoadPathManager::LoadSceneModel(const std::string& name) {
  sceneModel_ = Service<RaceWorld>().BuildScenery(*this, "Environment/" + name);
}

void RoadPathManager::DestoryResource() {
  if (roadModel_) roadModel_->Destroy();
  if (sceneModel_) sceneModel_->Destroy();
  UnusedAssets::Unload();
}

Vec3 RoadPathManager::GetPointByLen(float len, float offset) const {
  // Without a road the modulo would divide by 0 and the search below would have no valid range.
  if (pathLen <= 0) return kZero;
  // Distances beyond a lap wrap round: 250 on a lap of 100 becomes 50. Exactly one lap stays as it
  // is and lands on the closing point.
  if (len > pathLen) len = std::fmod(len, pathLen);

  // The first and last entries are left out of the search, so `next` has a neighbour before it and
  // is itself a valid entry. With {0, 3, 7} and len 5 it stops at 7, `from` is 1, and the point
  // lies (5 - 3) / (7 - 3) = 0.5 along that segment.
  const auto next = std::upper_bound(pointLenInPath.begin() + 1, pointLenInPath.end() - 1, len);
  const std::size_t from = next - pointLenInPath.begin() - 1;
  const Vec3 segment = smoothPointList[from + 1] - smoothPointList[from];
  const Vec3 center = smoothPointList[from] + segment * InverseLerp(*(next - 1), *next, len);
  // The cross product is horizontal and scaled to length 1, so the offset is a true sideways
  // distance on slopes too.
  return offset == 0 ? center : center + Normalized(glm::cross(segment, kUp)) * offset;
}

Vec3 RoadPathManager::GetPointByPercent(float percent) const {
  // Values above 1 stop at the end of the lap instead of starting another.
  return GetPointByLen(std::min(percent, 1.0f) * pathLen, 0);
}

Quat RoadPathManager::GetRotationByLen(float len, float offset) const {
  // Both points wrap separately, so the view holds across the finish: on a lap of 400, 399.5 looks
  // towards 400.5, which is 0.5.
  return LookRotation(GetPointByLen(len + 1, offset) - GetPointByLen(len, offset));
}

}  // namespace Marbeck::ScriptsGameScene
