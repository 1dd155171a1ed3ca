/*
 * Draws a sprite, or a plain rounded rectangle without one, into a Brush. Paint gets the target
 * rectangle from Frame, cuts it by the fill amount and lets AddQuads choose the covering. Sprites
 * are looked up by name in the Sprites service, both in Describe and in SetSprite.
 */
#include "platform/ui/image.h"

#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/render/sprite.h"
#include "platform/ui/drawing/brush.h"
#include "platform/ui/rect.h"

namespace Marbeck::Platform {
namespace {

// The vertical axis is flipped, so a fraction of 0.25 from the bottom maps to 0.75 in the texture.
constexpr Area kWholePicture{{0, 1}, {1, 0}};  // a texture's top row comes first

Area Part(const Area& whole, const Area& fraction) {
  return {whole.At(fraction.min), whole.At(fraction.max)};
}

}  // namespace

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  // A clone copies from the field's address after this returns, so the name can't be a local.
  spriteName_ = sprite ? sprite->name : "";
  fields("sprite", spriteName_);
  if (!spriteName_.empty()) {
    // An unknown name leaves the sprite null and is rejected, whereas SetSprite keeps the old one.
    sprite = Service<Sprites>().Find(spriteName_);
    if (!sprite) fields.Reject("names no sprite: " + spriteName_);
  }
  fields("type", type);
  fields("preserveAspect", preserveAspect);
  fields("grey", grey);
  fields("fillAmount", fillAmount);
  fields("fillDirection", fillDirection);
  fields("radius", radius);
}

bool Image::SetSprite(std::string_view name) {
  const Sprite* found = Service<Sprites>().Find(name);
  if (found) {
    sprite = found;
  } else {
    Log::Warning("The sprite \"{}\" is missing.", name);
  }
  return found != nullptr;
}

Area Image::NaturalArea() {
  return Area::Around({0, 0}, sprite ? sprite->size : Vec2(0));
}

void Image::Paint(Brush& brush) {
  if (fillAmount <= 0) return;
  // Adds to the brush's grey and never takes it away.
  brush.grey |= grey;
  if (!sprite) return brush.FillRounded(Part(Frame(), FilledFraction()), radius, color);
  AddQuads(brush, Frame());
  brush.Fill(color, sprite);
}

Area Image::Frame() {
  const Area area = Rect::AreaOf(Object());
  if (!preserveAspect || !sprite) return area;
  const Vec2 ratio = area.Size() / sprite->size;
  // The smaller ratio fits both ways: a 100 by 50 sprite in a 200 by 200 area has ratios 2 and 4,
  // and becomes 200 by 100 about the centre.
  return Area::Around(area.Center(), sprite->size * std::min(ratio.x, ratio.y));
}

Area Image::FilledFraction() const {
  const float amount = Clamp01(fillAmount);
  Area fraction{{0, 0}, {1, 1}};
  if (fillDirection == FillDirection::Right) fraction.max.x = amount;
  // The image grows leftwards from its right edge: an amount of 0.25 keeps 0.75 to 1.
  if (fillDirection == FillDirection::Left) fraction.min.x = 1 - amount;
  if (fillDirection == FillDirection::Up) fraction.max.y = amount;
  if (fillDirection == FillDirection::Down) fraction.min.y = 1 - amount;
  return fraction;
}

void Image::AddQuads(Brush& brush, const Area& frame) const {
  // Relies on the two turning directions being last in the enum. A full turn goes on to the code
  // below, so a finished image is tiled or sliced as usual.
  if (fillDirection >= FillDirection::Clockwise && fillAmount < 1) {
    const float turns = fillDirection == FillDirection::Clockwise ? fillAmount : -fillAmount;
    return Quads::AddSector(brush.quads, frame, kWholePicture, turns);
  }
  const Area area = Part(frame, FilledFraction());
  if (type == ImageType::Tiled) return Quads::AddTiled(brush.quads, area, kWholePicture, sprite->size);
  const Vec4 border{sprite->border.left, sprite->border.bottom, sprite->border.right, sprite->border.top};
  if (type == ImageType::Sliced && border != Vec4(0) && !preserveAspect) {
    // The size is repeated to match left, bottom, right, top: a left border of 10 in a sprite 40
    // wide is 0.25. The shortened area takes the whole picture, which keeps both ends.
    return Quads::AddSliced(brush.quads, area, kWholePicture, border, border / Vec4(sprite->size, sprite->size));
  }
  // Area and picture are cut by the same fraction, so the image is cropped and not squashed.
  brush.quads.push_back(Quads::Simple(area, Part(kWholePicture, FilledFraction())));
}

}  // namespace Marbeck::Platform
