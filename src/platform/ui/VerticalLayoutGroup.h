#pragma once

#include "platform/ui/LinearLayoutGroup.h"

namespace Platform {

// Children in a column, top to bottom; see LinearLayoutGroup.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

} // namespace Platform
