/*
 * Sets up the progress bar for the race's mode, then moves the fill and the markers every frame.
 * SetUp pairs marker i with car i of carMoveList, and OnFrame relies on the same order.
 */
#include "race_ui/hud/hud_progress_bar.h"

#include "data/tables/model_data.h"
#include "platform/core/fields.h"
#include "race/cars/car_move.h"
#include "race/cars/player_car_control.h"
#include "race/flow/car_manager.h"
#include "ui/icons/data_sprite.h"

namespace Marbeck::ScriptsUI {
namespace {

constexpr float kMarkerStart = -6;
constexpr float kMarkerTravel = 162;
// The fill never gets narrower than this: progress 0 gives a scale of 0.2, and 0.5 gives 0.6.
constexpr float kEmptyFillScale = 0.2f;

void PlaceMarker(SceneObject& marker, float progress) {
  Vec3 position = marker.LocalPosition();
  // Clamped, so a marker stays between -6 and 156 even when a car runs past the end.
  position.x = kMarkerStart + kMarkerTravel * Clamp01(progress);
  marker.SetLocalPosition(position);
}

void ShowHero(SceneObject& marker, const CarMove& car) {
  SetIcon(marker, ModelData::Instance().GetPlayerIcon(car.carId));
}

}  // namespace

void HudProgressBar::Describe(Fields& fields) {
  fields.Required("pathLenGO", pathLenGO);
  fields.Required("pathProgressFront", pathProgressFront);
  fields.Required("imageCarProgerss", imageCarProgerss);
  fields("carPointList", carPointList);
}

void HudProgressBar::SetUp() const {
  const CarManager& race = *CarManager::Instance();
  // An elimination race hides the whole bar, and the endless run only its "Point".
  pathLenGO->SetActive(race.gameLevelModel != GameLevelModel::Weedout);
  pathLenGO->Find("Point")->SetActive(race.gameLevelModel != GameLevelModel::WuJing);
  ShowHero(*imageCarProgerss, *race.playerCarMove);
  for (std::size_t i = 0; i < carPointList.size(); ++i) {
    // Markers without a car are hidden, and cars beyond the last marker get none.
    const bool hasCar = i < race.carMoveList.size();
    carPointList[i]->SetActive(hasCar);
    if (hasCar) ShowHero(*carPointList[i], *race.carMoveList[i]);
  }
}

void HudProgressBar::OnFrame() {
  const CarManager& race = *CarManager::Instance();
  // Guards the division below while the path has no length.
  if (race.totalPathLen <= 0) return;

  const float progress = PlayerCarControl::Instance()->GetPathPercent();
  pathProgressFront->SetLocalScale({Lerp(kEmptyFillScale, 1.0f, progress), 1, 1});
  PlaceMarker(*imageCarProgerss, progress);
  for (std::size_t i = 0; i < std::min(carPointList.size(), race.carMoveList.size()); ++i) {
    PlaceMarker(*carPointList[i], race.carMoveList[i]->moveLen / race.totalPathLen);
  }
}

}  // namespace Marbeck::ScriptsUI
