/*
 * Shows a fraction by filling part of an image or by resizing it. Both bars pass the fraction
 * through Sanitized, and add the Rect or Image they need when the object has none.
 */
#include "ui/widgets/progress_bar.h"

#include "platform/core/fields.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"

namespace Marbeck::ScriptsUI {
namespace {

/// Callers divide by goals that may be zero.
float Sanitized(float fraction) {
  // 0 / 0 is NaN and shows an empty bar, while 5 / 0 is infinite and clamps to a full one.
  return std::isnan(fraction) ? 0 : Clamp01(fraction);
}

}  // namespace

void ProgressBar::Describe(Fields& fields) {
  fields("width", width);
  fields("Height", Height);
}

void ProgressBar::SetProgress(float fraction) {
  Object().GetOrAdd<Rect>().SetSize({width, Height});
  Object().GetOrAdd<Image>().fillAmount = Sanitized(fraction);
}

void ProgressBarNoMask::Describe(Fields& fields) {
  fields("changeType", changeType);
  fields("minX", minX);
  fields("maxX", maxX);
  fields("minY", minY);
  fields("maxY", maxY);
}

void ProgressBarNoMask::SetProgress(float fraction) {
  const bool isAcross = changeType == ChangeType::ChangeX;
  const auto [least, most] = isAcross ? std::pair(minX, maxX) : std::pair(minY, maxY);
  // Limits left at their equal defaults select the fill below. With 20 and 120, a fraction of 0.25
  // gives a size of 45.
  if (most > least) {
    Rect& rect = Object().GetOrAdd<Rect>();
    Vec2 size = rect.Size();
    (isAcross ? size.x : size.y) = Lerp(least, most, Sanitized(fraction));
    return rect.SetSize(size);
  }
  Image& image = Object().GetOrAdd<Image>();
  image.fillDirection = isAcross ? FillDirection::Right : FillDirection::Up;
  image.fillAmount = Sanitized(fraction);
}

}  // namespace Marbeck::ScriptsUI
