#pragma once

#include "data/enums.h"
#include "data/namespaces.h"

// Short cuts to states that would take long to play to.
namespace Marbeck {

class Driver;

/// The host's messages that turn a feature on with the text "true".
constexpr const char* kHostSwitches[] = {"SetOpenCommonGiftType",
                                         "SetATypeBagState",
                                         "SetBTypeBagState",
                                         "SetCTypeBagState",
                                         "SetPlayBreathingEffectState",
                                         "SetPlayFingerGuideState",
                                         "SetShowMoreGame",
                                         "SetShowAboutInfo",
                                         "SetPayVersionEnable",
                                         "SetOpenActivity",
                                         "SetOpenExchangeActivity",
                                         "SetOpenSmashEgg",
                                         "SetOpenLuckyNumbersActivity",
                                         "SetOpenClearanceRedPaper",
                                         "SetOpenGamePlayingActivity",
                                         "SetIsShowComplainBtn",
                                         "SetIsShowedMonthCardGift",
                                         "SetMonthCardGiftAutoRenewState"};

/// Shows a module's box, filled with sample data if it needs some. False when the scene has no such box.
bool ShowSample(UISceneModuleType module);

/// Merges `changes` into the live profile, object by object, and saves it.
bool PatchProfile(const Json& changes);

/// Marks every tutorial step as done in the live profile.
void SkipTutorial();

/// Reloads the lobby for a player who is past the tutorial, with `changes` in the profile, and closes its pop-ups.
bool SkipToLobby(Driver& driver, const Json& changes);

/// Starts a race from the lobby without paying for it. Level 0 is the endless run.
void StartSampleRace(int level);

}  // namespace Marbeck
