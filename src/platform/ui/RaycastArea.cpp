#include "platform/ui/RaycastArea.h"

namespace Platform {

void RaycastArea::Populate(GraphicMeshBuilder& /*builder*/) {}

} // namespace Platform
