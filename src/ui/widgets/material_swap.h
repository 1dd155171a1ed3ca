#pragma once

#include <optional>

#include "data/namespaces.h"
#include "platform/core/component.h"
#include "platform/render/material.h"

namespace Marbeck::ScriptsUI {

/// Gives its object's model, or its picture on a canvas, another material whenever the object becomes active.
class MaterialSwap : public Component {
 protected:
  std::optional<Material> material_;

 private:
  void OnEnabled() override;
};

class ChangeToGrayMaterial : public MaterialSwap {
 public:
  void Describe(Fields& fields) override;
};

class SpriteAdditionalMaterial : public MaterialSwap {
 public:
  void Describe(Fields& fields) override;
};

}  // namespace Marbeck::ScriptsUI
