/*
 * Lists a material's fields by name. Model::Describe passes in its own Fields, so these names must
 * differ from the model's.
 */
#include "platform/render/material.h"

#include "platform/core/fields.h"
#include "platform/render/sprite.h"

namespace Marbeck::Platform {

void Material::Describe(Fields& fields) {
  fields("color", color);
  fields("blend", blend);
  DescribeSpriteName(fields, "texture", texture);
  fields("textureOffset", textureOffset);
  fields("textureScale", textureScale);
  fields("unlit", unlit);
  fields("grey", grey);
  fields("doubleSided", doubleSided);
  fields("bubble", bubble);
}

}  // namespace Marbeck::Platform
