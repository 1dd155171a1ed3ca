#pragma once

#include "platform/core/component_registry.h"
#include "platform/core/templates.h"
#include "race/cars/car_move.h"
#include "race/flow/car_manager.h"
#include "race/flow/game_data.h"
#include "race/items/create_prop_manager.h"
#include "race/props/prop_control.h"
#include "race_ui/camera/chase_camera_presenter.h"
#include "race_ui/components.h"
#include "race_ui/effects/particle_presenter.h"
#include "tests/support/runtime_test.h"
#include "tools/autopilot/headless_race.h"
#include "ui/components.h"

namespace Marbeck {

/// The start of a race on an empty road, with its camera and its effects but no boxes and no heroes.
class ShownRaceTest : public RuntimeTest {
 protected:
  ShownRaceTest() {
    RegisterUIComponents(Service<ComponentRegistry>());
    RegisterRaceUIComponents(Service<ComponentRegistry>());
    Provide<RaceEffects, ParticlePresenter>();
    Templates::Instantiate("Effects/RaceEffects");
    HeadlessRace(3, 101);
    CreatePropManager::Instance()->Object().SetActive(false);
    Templates::Instantiate("Race/ChaseCamera");
    Provide<RaceCamera, ChaseCameraPresenter>();
    GameData::Instance()->IsPause = true;
    RunFrames();
  }

  static CarMove& Player() { return *CarManager::Instance()->playerCarMove; }
};

}  // namespace Marbeck
