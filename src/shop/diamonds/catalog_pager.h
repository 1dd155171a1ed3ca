#pragma once

#include "platform/core/signal.h"
#include "ui/boxes/ui_view.h"

namespace Marbeck::Platform {
struct PointerInput;
}

namespace Marbeck::ScriptsUIScene {

/// The shop's page number and its two arrows, which are shown when there is more than one page.
class CatalogPager : public UIView {
 public:
  /// From 0.
  int Page() const { return currentCatalogPage; }
  void Rewind() { currentCatalogPage = 0; }
  /// Keeps the page within the new count.
  void SetPageCount(int count);

  void PreviousCatalogPage() { ChangeCatalogPage(-1); }
  void NextCatalogPage() { ChangeCatalogPage(1); }

  /// The player has turned the page.
  Signal<> pageChanged;

 private:
  void OnCreated() override;
  void OnPointer(const PointerInput& input);
  void ChangeCatalogPage(int direction);
  void UpdateControls();

  int currentCatalogPage = 0;
  int catalogPageCount = 1;
  double lastCatalogPageInputTime = 0;
};

}  // namespace Marbeck::ScriptsUIScene
