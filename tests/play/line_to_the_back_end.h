#pragma once

#include "backend/server.h"
#include "tests/support/faulty_line.h"
#include "tools/driver/playthrough.h"

namespace Marbeck {

/// A back end of the test's own, behind a line that the test can break. As a base of a fixture it comes before the
/// game, which `GameOptions` points at it.
struct LineToTheBackEnd {
  explicit LineToTheBackEnd(Backend::Options options)
      : backend(options), line(backend.Address()), appKey(options.appKey) {}

  DriverOptions GameOptions() const {
    DriverOptions options = Playthrough::DefaultOptions();
    options.settings.baseUrl = line.Address();
    options.settings.appKey = appKey;
    return options;
  }

  Backend::Server backend;
  FaultyLine line;
  std::string appKey;
};

}  // namespace Marbeck
