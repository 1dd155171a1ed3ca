#include "ui/widgets/material_swap.h"

#include "platform/core/fields.h"
#include "platform/render/model.h"

namespace Marbeck::ScriptsUI {

void MaterialSwap::OnEnabled() {
  if (Model* model = Get<Model>(); model && material_) model->material = *material_;
}

void ChangeToGrayMaterial::Describe(Fields& fields) {
  fields("grayMaterial", material_);
}

void SpriteAdditionalMaterial::Describe(Fields& fields) {
  fields("AdditionalMaterial", material_);
}

}  // namespace Marbeck::ScriptsUI
