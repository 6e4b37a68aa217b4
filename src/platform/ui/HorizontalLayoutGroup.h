#pragma once

#include "platform/ui/LinearLayoutGroup.h"

namespace Platform {

// Children in a row, left to right; see LinearLayoutGroup.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

} // namespace Platform
