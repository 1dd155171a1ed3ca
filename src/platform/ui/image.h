#pragma once

#include "platform/ui/graphic.h"

namespace Marbeck::Platform {

struct Sprite;

/// `Sliced` keeps the borders of a sprite that has some, and stretches any other.
enum class ImageType { Sliced, Simple, Tiled };
/// The way an image grows with its fill amount. The last two start at twelve o'clock.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };

/// A sprite tinted by the colour or, without a sprite, a plain rectangle of it.
class Image : public Graphic {
 public:
  const Sprite* sprite = nullptr;
  ImageType type = ImageType::Sliced;
  bool preserveAspect = false;
  bool grey = false;
  /// A sliced image gets shorter and keeps its ends; any other is cut off.
  float fillAmount = 1;
  FillDirection fillDirection = FillDirection::Right;
  /// Rounds a plain rectangle.
  float radius = 0;

  void Describe(Fields& fields) override;

  /// False, changing nothing, when there is no such sprite.
  bool SetSprite(std::string_view name);

  Area NaturalArea() override;
  void Paint(Brush& brush) override;

 private:
  Area Frame();
  Area FilledFraction() const;
  void AddQuads(Brush& brush, const Area& frame) const;

  std::string spriteName_;
};

}  // namespace Marbeck::Platform
