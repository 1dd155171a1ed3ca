#pragma once

#include "ui/boxes/ui_box_base.h"
#include "ui/navigation/module_table.h"

namespace Marbeck::Platform {
class Canvas;
class Image;
}  // namespace Marbeck::Platform

namespace Marbeck::ScriptsUI {

/// The modal dimmer: a dark veil, a picture or both, between the current box and all that lies under it.
class TranslucentUIMaskManager : public UIBoxBase, public Registered<TranslucentUIMaskManager> {
 public:
  static constexpr Color hideColor{1, 1, 1, 0};
  static constexpr Color showColor{0.5f, 0.5f, 0.5f, 1};

  void Describe(Fields& fields) override;
  void Init() override;

  using UIBoxBase::Show;
  void Show(UISceneModuleType dialogType, float showTime);
  /// Moves the dark veil to another layer, under something that is to stand out.
  void SetLayer(int newLayer);

 private:
  void OnLateFrame() override { FitPicture(); }

  void Adopt(const DimmerStyle& style);
  void Fade(Image& image, std::string id, float seconds);
  void FitPicture();

  Handle<Image> blackBg;
  Handle<Image> imgBG;
  Handle<Canvas> canvas;
  MaskType maskType = MaskType::ImageBG;
  int layer = 0;
  Color color = hideColor;
  bool isPictureMirrored_ = false;
};

}  // namespace Marbeck::ScriptsUI
