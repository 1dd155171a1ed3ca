#pragma once

#include "data/namespaces.h"
#include "platform/core/fields.h"

namespace Marbeck::ScriptsUI {

/// Destroys its object `time` seconds after its first frame.
class DestroyItem : public Component {
 public:
  void Describe(Fields& fields) override { fields("time", time); }

  float time = 0;

 private:
  void OnFirstFrame() override { Object().DestroyAfter(time); }
};

}  // namespace Marbeck::ScriptsUI
