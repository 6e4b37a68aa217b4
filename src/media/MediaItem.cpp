#include "media/MediaItem.h"

namespace Vesk::Data {

bool MediaItem::IsEmpty() const {
    if (metaUrl) return false;
    return !sources || sources->empty();
}

} // namespace Vesk::Data
