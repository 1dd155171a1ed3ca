#pragma once

#include <string_view>

#include "data/namespaces.h"
#include "platform/text/date_time.h"

namespace Marbeck::ScriptsUIScene {

/// Where the player stands in the week. A sign-in day lasts 24 hours from the last sign-in, whatever the calendar says.
struct SignInStreak {
  static constexpr int kDays = 7;

  /// From the streak day last taken and when that was.
  static SignInStreak At(DateTime now, int lastDay, std::string_view lastDate);

  int NextDay() const { return day % kDays + 1; }

  /// The day that is on offer, or that was taken: 1 to 7.
  int day = 1;
  bool isTaken = false;
};

}  // namespace Marbeck::ScriptsUIScene
