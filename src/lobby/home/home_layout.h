#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/signal.h"
#include "ui/boxes/ui_view.h"

namespace Marbeck::ScriptsUI {

/// What changes about the lobby screen's layout: the buttons that the selected tab shows, and the column that keeps
/// inside a narrow screen.
class HomeLayout : public UIView {
 public:
  static constexpr std::string_view HomeCategory = "Home";

  void Describe(Fields& fields) override;

  /// False, changing nothing, when that tab is selected already.
  bool Select(std::string_view category);
  void ApplyResponsiveLayout();

  /// Raised with the category of a tab that is tapped.
  Signal<std::string_view> tabClicked;

 private:
  /// A tab of the bottom bar.
  struct Category {
    void Describe(Fields& fields);

    std::string name;
    Handle<SceneObject> tab;
    std::vector<Handle<SceneObject>> shows;
    /// Where the conversion centre's button, which is always in sight, stands instead of its corner.
    std::optional<Vec3> convertPosition;
  };

  void OnCreated() override;
  void OnLateFrame() override;

  void ApplyReferenceHomepageIconVisibility() const;
  void PlaceRightColumn() const;
  static void StyleTab(SceneObject& tab, bool isSelected);

  std::vector<Category> categories_;
  std::vector<Handle<SceneObject>> neverShown_;
  /// Its first object is the rightmost.
  std::vector<Handle<SceneObject>> rightColumn_;

  std::string selectedHomeCategory{HomeCategory};
  std::vector<Vec3> rightColumnBases_;
  Vec3 convertCorner_ = kZero;
  Vec2 lastLayoutSize_{-1};
};

}  // namespace Marbeck::ScriptsUI
