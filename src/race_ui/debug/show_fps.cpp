/*
 * Counts frames and prints their average rate each time the update interval has passed, then
 * starts a new count.
 */
#include "race_ui/debug/show_fps.h"

#include <fmt/format.h>

#include "platform/core/fields.h"
#include "platform/core/time.h"
#include "platform/ui/debug_label.h"

namespace Marbeck::ScriptsGameScene {

void ShowFPS::Describe(Fields& fields) {
  fields("f_UpdateInterval", f_UpdateInterval);
}

void ShowFPS::OnFirstFrame() {
  Object().KeepAcrossScenes();
  f_LastInterval = Time::Real();
  label_ = AddDebugLabel(Object(), {10, 10}, {200, 200});
  label_->color = Rgb(0xff0000);
  label_->fontSize = 20;
  Print(0);
}

void ShowFPS::OnFrame() {
  ++i_Frames;
  const double elapsed = Time::Real() - f_LastInterval;
  // Past this line elapsed is above the interval, so the division has no zero divisor. For
  // example, 31 frames in 0.51 seconds print FPS:60.78.
  if (elapsed <= f_UpdateInterval) return;
  Print(i_Frames / elapsed);
  i_Frames = 0;
  f_LastInterval = Time::Real();
}

void ShowFPS::Print(double fps) {
  label_->text = fmt::format("FPS:{:.2f}", fps);
}

}  // namespace Marbeck::ScriptsGameScene
