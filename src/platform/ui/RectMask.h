#pragma once

#include "platform/scene/Component.h"

namespace Platform {

// Clips what its object's descendants draw to the object's rect (its own graphics are not clipped), as a
// scrolling list clips its rows; rows wholly outside are culled. The rect is taken as upright in the canvas.
// Pointers outside it do not reach the clipped graphics. Main thread.
class RectMask : public Component {
protected:
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

private:
    void Changed() const;
};

} // namespace Platform
