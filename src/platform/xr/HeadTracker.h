#pragma once

#include "platform/base/Math.h"
#include "platform/input/Input.h"

#include <optional>

namespace Platform {

// Which way the phone lies in the viewer: its top edge to the wearer's left or right.
enum class PhoneTop { Left, Right };

// The wearer's head orientation in the scene's frame: from the gyroscope's attitude where there is one, else
// from the mouse (for a desk without a viewer). Recentering turns the current heading to straight ahead;
// pitch and roll stay the head's own. Main thread.
class HeadTracker {
public:
    // Degrees of turn for one pixel of mouse movement.
    static constexpr float MouseDegreesPerPixel = 0.25f;
    static constexpr float MousePitchLimit = 89;

    explicit HeadTracker(Input& input) : _input(input) {}

    // Switches the gyroscope on for tracking (where there is one) and back to how it was found.
    void Start();
    void Stop();
    bool UsesMouse() const { return !_input.AttitudeSensor().Supported(); }

    // Reads the sensor, or the mouse's movement of this frame, into the pose. Called once a frame, as late as
    // possible before drawing.
    void Update(PhoneTop top);
    Quat Rotation() const;
    void Recenter();

    // The head's orientation from an attitude of the sensor's convention: right-handed device axes (x to the
    // right edge, y to the top edge, z out of the screen) in a right-handed world whose z is up, the identity
    // lying flat, screen up, top edge to the reference heading.
    static Quat FromAttitude(Quat attitude, PhoneTop top);

private:
    Input& _input;
    bool _sensorWasEnabled = false;
    bool _started = false;
    Quat _raw = Identity();
    float _mouseYaw = 0, _mousePitch = 0;
    std::optional<Vec2> _lastMouse;
    float _recenterYaw = 0;
};

} // namespace Platform
