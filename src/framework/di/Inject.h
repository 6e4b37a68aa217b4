#pragma once

namespace Wendle::DI {

// The marker of an injection point: a field, a property or a constructor that the injector fills. A point is
// required unless its marker says it is optional.
struct Inject {
    bool isOptional = false;
};

} // namespace Wendle::DI
