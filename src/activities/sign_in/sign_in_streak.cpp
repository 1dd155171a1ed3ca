/*
 * Derives the streak from the time elapsed since the last sign-in: after day 3, 10 hours give day
 * 3 as taken, 30 hours offer day 4, and 50 hours start again at day 1.
 */
#include "activities/sign_in/sign_in_streak.h"

namespace Marbeck::ScriptsUIScene {

SignInStreak SignInStreak::At(DateTime now, int lastDay, std::string_view lastDate) {
  const auto lastTime = DateTime::Parse(lastDate);
  if (!lastTime || lastDay <= 0) return {};
  // Folds a larger stored day into the week: 7 stays 7, 8 becomes 1.
  const SignInStreak last{.day = (lastDay - 1) % kDays + 1, .isTaken = true};
  const double DeltaDay = now.DaysSince(*lastTime);
  if (DeltaDay < 1) return last;
  return {.day = DeltaDay < 2 ? last.NextDay() : 1};
}

}  // namespace Marbeck::ScriptsUIScene
