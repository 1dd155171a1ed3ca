#include "ui/widgets/material_swap.h"

#include "platform/core/fields.h"
#include "platform/render/model.h"
#include "platform/ui/image.h"

namespace Marbeck::ScriptsUI {

// A picture on a canvas takes what a canvas can draw of the material: its colour and its greying.
void MaterialSwap::OnEnabled() {
  if (!material_) return;
  if (Model* model = Get<Model>()) {
    model->material = *material_;
  } else if (Image* image = Get<Image>()) {
    image->color = material_->color;
    image->grey = material_->grey;
  }
}

void ChangeToGrayMaterial::Describe(Fields& fields) {
  fields("grayMaterial", material_);
}

void SpriteAdditionalMaterial::Describe(Fields& fields) {
  fields("AdditionalMaterial", material_);
}

}  // namespace Marbeck::ScriptsUI
