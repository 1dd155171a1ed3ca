#pragma once

#include <vector>

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::ScriptsPublic {

/// Leads a race from the loading page through its start, pauses and end to the result box.
class GameController : public Component, public Registered<GameController> {
 public:
  void Describe(Fields& fields) override;

  /// The loading page has gone: the camera's intro begins.
  void StartFromLoading();
  /// The countdown is over.
  void StartGo();
  void PauseGame();
  void ResumeGame();

  /// Time ran out: pauses and offers a revive.
  void Dead();
  void Reborn();

  /// Settles the outcome and shows its banner, while the cars drive on.
  void FinishGame(bool isWin);
  void AfterWinEffect();
  void ShowEndGame();
  void Hide3DObject();
  void RestartGame();

 private:
  void OnCreated() override { RegisterInstance(); }
  void OnFirstFrame() override;

  Routine DelayShowGameReborn();

  std::vector<Handle<SceneObject>> worldObjects_;
};

}  // namespace Marbeck::ScriptsPublic
