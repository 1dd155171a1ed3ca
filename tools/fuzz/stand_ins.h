#pragma once

#include <string>

#include "platform/core/json.h"
#include "platform/core/runtime.h"
#include "tools/support/temporary_folder.h"

namespace Marbeck::Fuzz {

/// An address at which nothing is asked: the targets replace the network.
constexpr const char* kNowhere = "http://127.0.0.1:9";

/// The profile of a player who is well into the game.
Json SampleProfile();

/// A sound answer of each endpoint, under the last word of its path; the activity server's under "activity".
Json SampleAnswers();

/// Stores a login in the current runtime, as if from an earlier run.
void StoreLogin();

/// A runtime without a scene, on a data folder of its own.
class BareRuntime {
 public:
  BareRuntime();

  void RunFrames(int count);

 private:
  TemporaryFolder folder_;
  Runtime runtime_;
};

}  // namespace Marbeck::Fuzz
