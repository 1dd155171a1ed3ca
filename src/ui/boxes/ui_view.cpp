/*
 * Looks up the named parts of a template and builds the text, icon, touch and click helpers on
 * that lookup. Helpers that take a name go through Part, so a wrong name ends in a logged error
 * and a usable object, not in a null reference.
 */
#include "ui/boxes/ui_view.h"

#include "data/profile/player_data.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/text.h"
#include "ui/icons/data_sprite.h"
#include "ui/widgets/my_click_trigger.h"

namespace Marbeck::ScriptsUI {

SceneObject& UIView::Part(std::string_view name) const {
  if (SceneObject* part = Object().Find(name)) return *part;

  // If "Panel/Icon" is no path below the root, the first descendant called "Panel" is taken and
  // "Icon" is sought below it. A name without a slash is searched for whole.
  const std::size_t slash = name.find('/');
  SceneObject* part = Object().FindDescendant(name.substr(0, slash));
  if (part && slash != std::string_view::npos) part = part->Find(name.substr(slash + 1));
  if (part) return *part;

  ReportMissing(name, "is missing");
  SceneObject& standIn = Scene::Create(std::string(name), &Object());
  standIn.SetActive(false);
  return standIn;
}

void UIView::ReportMissing(std::string_view name, std::string_view what) const {
  Log::Error("[UI] The part \"{}\" of {} {}.", name, Object().Path(), what);
}

void UIView::SetText(std::string_view name, std::string text) const {
  Part<Text>(name).text = std::move(text);
}

bool UIView::SetIcon(std::string_view name, std::string_view spriteName) const {
  // The qualifier is needed because the member SetIcon hides the free function of the same name.
  return ScriptsUI::SetIcon(Part(name), spriteName);
}

void UIView::SetTouchable(std::string_view name, bool isTouchable) const {
  Part<TouchArea>(name).SetEnabled(isTouchable);
}

void UIView::OnClick(SceneObject& button, std::function<void()> handler, SoundName sound) {
  // A button without a click trigger gets one here, so its template need not carry it.
  button.GetOrAdd<MyClickTrigger>().onMyOwnEvent.Connect(this, [sound, handler = std::move(handler)] {
    PlaySound(sound);
    handler();
  });
}

void UIView::OnProfileReplaced(std::function<void()> handler) {
  PlayerData::Instance().ProfileReplacedEvent.Connect(this, std::move(handler));
}

}  // namespace Marbeck::ScriptsUI
