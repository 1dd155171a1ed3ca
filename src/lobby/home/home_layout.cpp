/*
 * Keeps the tabs, the buttons that belong to them and the right column in step with the selected
 * category and the canvas size. OnCreated records the original positions, and later layouts start
 * from those, so repeating a layout does not add up shifts. A tap only raises tabClicked; the tab
 * changes when a listener calls Select.
 */
#include "lobby/home/home_layout.h"

#include "platform/core/fields.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

namespace Marbeck::ScriptsUI {
namespace {

constexpr float kRightMargin = 48;

struct TabLook {
  Vec2 size;
  float iconSize;
  float contentAlpha;
};

constexpr TabLook kSelectedTab{.size = {112, 40}, .iconSize = 30, .contentAlpha = 1};
constexpr TabLook kRestingTab{.size = {104, 40}, .iconSize = 28, .contentAlpha = 0.88f};
constexpr Color kRestingTabColor{0.04f, 0.11f, 0.13f, 0.46f};
constexpr Color kSelectedTabColorWithoutSprite{1, 0.74f, 0.12f, 0.82f};

}  // namespace

void HomeLayout::Category::Describe(Fields& fields) {
  fields("name", name);
  fields.Required("tab", tab);
  fields("shows", shows);
  fields("convertPosition", convertPosition);
}

void HomeLayout::Describe(Fields& fields) {
  fields("categories", categories_);
  fields("neverShown", neverShown_);
  fields("rightColumn", rightColumn_);
  // PlaceRightColumn reads the first object's position without checking that there is one.
  if (rightColumn_.empty()) fields.Reject("must not be empty");
}

void HomeLayout::OnCreated() {
  for (const SceneObject* button : rightColumn_) rightColumnBases_.push_back(button->LocalPosition());
  convertCorner_ = Part("ConvertButton").LocalPosition();
  for (const Category& category : categories_) {
    OnClick(*category.tab, [this, name = category.name] { tabClicked.Raise(name); });
  }
}

void HomeLayout::OnLateFrame() {
  // The stored size starts at -1, which no canvas has, so the first late frame lays everything
  // out.
  if (CanvasSize() != lastLayoutSize_) ApplyResponsiveLayout();
  // Repeated every frame, so a listed button that was switched elsewhere falls back to its tab's
  // rule.
  ApplyReferenceHomepageIconVisibility();
}

bool HomeLayout::Select(std::string_view category) {
  // Home is selected from the start, so selecting it first returns false.
  if (category == selectedHomeCategory) return false;
  selectedHomeCategory = category;
  ApplyResponsiveLayout();
  return true;
}

void HomeLayout::ApplyResponsiveLayout() {
  lastLayoutSize_ = CanvasSize();
  ApplyReferenceHomepageIconVisibility();
  PlaceRightColumn();
  for (const Category& category : categories_) {
    const bool isSelected = category.name == selectedHomeCategory;
    StyleTab(*category.tab, isSelected);
    if (isSelected) Part("ConvertButton").SetLocalPosition(category.convertPosition.value_or(convertCorner_));
  }
}

void HomeLayout::ApplyReferenceHomepageIconVisibility() const {
  for (const Category& category : categories_) {
    // A button listed under several categories follows the last of them, since each pass
    // overwrites the one before.
    for (SceneObject* button : category.shows) button->SetActive(category.name == selectedHomeCategory);
  }
  // Comes after the categories, so an object in this list stays hidden even if a tab shows it.
  for (SceneObject* object : neverShown_) object->SetActive(false);
}

void HomeLayout::PlaceRightColumn() const {
  // Half the width less the margin is the furthest right the column may stand. With the first
  // object at 480, a width of 1000 gives 500 - 48 - 480 = -28, so the column moves 28 left; a
  // width of 1200 gives 72, which is cut to 0.
  const float offset = std::min(0.0f, lastLayoutSize_.x / 2 - kRightMargin - rightColumnBases_.front().x);
  for (std::size_t i = 0; i < rightColumn_.size(); ++i) {
    rightColumn_[i]->SetLocalPosition(rightColumnBases_[i] + kRight * offset);
  }
}

void HomeLayout::StyleTab(SceneObject& tab, bool isSelected) {
  Image& background = *tab.Get<Image>();
  background.sprite = nullptr;
  background.color = kRestingTabColor;
  // White leaves the sprite's own colours untouched; without the sprite, a plain colour marks the
  // selected tab.
  if (isSelected) background.color = background.SetSprite("a_nav_selected") ? kWhite : kSelectedTabColorWithoutSprite;

  const TabLook& look = isSelected ? kSelectedTab : kRestingTab;
  tab.Get<Rect>()->SetSize(look.size);
  tab.Find<Rect>("Icon")->SetSize(Vec2(look.iconSize));
  tab.Find<Image>("Icon")->color.a = look.contentAlpha;
  tab.Find<Text>("Text")->color.a = look.contentAlpha;
}

}  // namespace Marbeck::ScriptsUI
