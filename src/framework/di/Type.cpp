/*
 * Both names come from the platform layer, computed from the stored type_info on request.
 */
#include "framework/di/Type.h"

#include "platform/base/TypeName.h"

namespace Wendle::DI {

std::string Type::SimpleName() const { return Platform::SimpleTypeName(*_info); }

std::string Type::FullName() const { return Platform::FullTypeName(*_info); }

} // namespace Wendle::DI
