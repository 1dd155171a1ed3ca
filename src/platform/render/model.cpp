/*
 * Reads a model's description, builds its geometry from parts, and hands it to the draw list.
 */
#include "platform/render/model.h"

#include "platform/core/fields.h"
#include "platform/render/draw_list.h"
#include "platform/render/geometry/model_library.h"

namespace Marbeck::Platform {

void Model::Describe(Fields& fields) {
  fields("palette", palette_);
  fields("parts", parts_);
  // Needs the palette and parts read above. Geometry that already exists is kept, even if the
  // parts have changed.
  if (parts_ && !geometry_) {
    std::string fault;
    geometry_ = Service<ModelLibrary>().FromParts(*parts_, palette_, fault);
    if (!geometry_) fields.Reject(fault);
  }
  material.Describe(fields);
  fields("drawDistance", drawDistance);
  fields("batched", batched);
  fields("detail", detail);
  fields("backdrop", backdrop);
  fields("sortingOrder", sortingOrder);
}

void Model::Submit(DrawList& list) {
  if (!geometry_) return;
  // Backdrop wins over batched, and a batched model passes on neither its material nor its sorting
  // order.
  if (backdrop) return list.AddBackdrop(*geometry_, Object().WorldMatrix(), material, sortingOrder);
  if (batched) return list.AddToBatch(*geometry_, Object().WorldMatrix(), drawDistance);
  list.AddModel(*geometry_, Object().WorldMatrix(), material, sortingOrder, drawDistance, detail);
}

}  // namespace Marbeck::Platform
