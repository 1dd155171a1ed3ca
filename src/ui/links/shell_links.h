#pragma once

#include <string>

#include "data/namespaces.h"

namespace Marbeck::ScriptsUI {

/// What the loading page tells the race flow.
class RaceStarter {
 public:
  virtual ~RaceStarter() = default;

  virtual void StartFromLoading() {}
};

/// What scene changes and the app's pause need of the colour-egg exchange's data.
class ExchangeActivityStore {
 public:
  virtual ~ExchangeActivityStore() = default;

  virtual void InitFromServer() {}
  virtual void SaveData() {}
};

/// What the host's messages need of the offer configuration.
class OfferDocuments {
 public:
  virtual ~OfferDocuments() = default;

  virtual void RefreshJsonData() {}
  virtual void UpdateJsonData(const std::string& /*text*/) {}
};

/// What the loading page tells the analytics.
class LoadingAnalytics {
 public:
  virtual ~LoadingAnalytics() = default;

  /// The event `Loading` with that "state".
  virtual void ReportLoading(const std::string& /*state*/) {}
};

}  // namespace Marbeck::ScriptsUI
