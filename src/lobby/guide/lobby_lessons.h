#pragma once

#include "data/enums.h"
#include "data/namespaces.h"

/// When the tutorial teaches what in the lobby, and how those steps are staged.
namespace Marbeck::ScriptsUI::LobbyLessons {

/// The hero that every player starts with, and the one that the tutorial and the test drive lend.
inline constexpr int kStarterHeroId = 101;
inline constexpr int kLentHeroId = 505;

// The challenge levels at which the tutorial leads to the start, teaches the upgrade, and lends a hero and ends.
inline constexpr int kStartLevel = 2;
inline constexpr int kUpgradeLevel = 3;
inline constexpr int kLentHeroLevel = 4;

/// It waits for the day's sign-in.
bool IsUpgradeDue();
bool IsLentHeroDue();

/// Shows a step with the bubble of the same number.
void ShowWithBubble(UIGuideType step);
/// Dims the lobby under the step that is up, all but its hero.
void SpotlightHero();

}  // namespace Marbeck::ScriptsUI::LobbyLessons
