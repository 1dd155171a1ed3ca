#pragma once

#include <initializer_list>

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::ScriptsGameScene {

/// Prints what the device reports about itself over the picture.
class ShowSystemInfo : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The height of a row.
  float eachY = 80;

 private:
  void OnFirstFrame() override;
  void PrintColumn(float x, std::initializer_list<std::string> rows);
};

}  // namespace Marbeck::ScriptsGameScene
