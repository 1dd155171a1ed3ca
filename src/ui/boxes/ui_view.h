#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "ui/audio/audio_manger.h"

namespace Marbeck::ScriptsUI {

/// A controller on the root of a template, which reaches the template's parts by name.
/// A name is a path below the root, or the name of the first such object at any depth.
class UIView : public Component {
 public:
  /// A part that is missing is a logged error, and an inactive stand-in takes its place.
  SceneObject& Part(std::string_view name) const;
  template <class T>
  T& Part(std::string_view name) const {
    SceneObject& part = Part(name);
    if (!part.Get<T>()) ReportMissing(name, "lacks a component");
    return part.GetOrAdd<T>();
  }

  void SetShown(std::string_view name, bool isShown) const { Part(name).SetActive(isShown); }
  void SetText(std::string_view name, std::string text) const;
  void SetText(std::string_view name, int number) const { SetText(name, std::to_string(number)); }
  /// False, changing nothing, when there is no sprite of that name.
  bool SetIcon(std::string_view name, std::string_view spriteName) const;
  /// Switches a button's touch area.
  void SetTouchable(std::string_view name, bool isTouchable) const;

  /// Makes a click on the button play `sound` and then run `handler`, for as long as this controller lives.
  void OnClick(SceneObject& button, std::function<void()> handler, SoundName sound = SoundName::ButtonClick);
  void OnClick(std::string_view button, std::function<void()> handler, SoundName sound = SoundName::ButtonClick) {
    OnClick(Part(button), std::move(handler), sound);
  }
  /// The same without a sound, for a handler that plays its own.
  void OnSilentClick(std::string_view button, std::function<void()> handler) {
    OnClick(button, std::move(handler), SoundName::Null);
  }

  /// Runs `handler` whenever another account's profile, or the cloud's copy, has replaced the live one.
  void OnProfileReplaced(std::function<void()> handler);

 private:
  void ReportMissing(std::string_view name, std::string_view what) const;
};

}  // namespace Marbeck::ScriptsUI
