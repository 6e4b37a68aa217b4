#include "framework/context/RootContext.h"

namespace Wendle {

Context& GetRootContext() {
    static Context rootContext;
    return rootContext;
}

} // namespace Wendle
