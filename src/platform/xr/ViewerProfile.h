#pragma once

#include <string>
#include <vector>

namespace Platform {

// Where the lenses sit against the phone's screen, measured from the viewer's tray.
enum class LensAlignment { Bottom, Centre, Top };

// The half-angles of an eye's view through its lens, in degrees from the lens axis.
struct EyeFieldOfView {
    float left = 0, right = 0, bottom = 0, top = 0;
    bool operator==(const EyeFieldOfView&) const = default;
};

// The optics of a head-mounted viewer that holds a phone: what the lenses do and where they are. Distances are
// in metres. The right eye's field of view is the left one's mirror image.
struct ViewerProfile {
    std::string maker;
    std::string model;
    float screenToLens = 0;      // from the screen to the lenses' plane
    float interLens = 0;         // between the two lens centres
    float trayToLensCentre = 0;  // from the tray the phone rests on to the lens centres
    EyeFieldOfView leftEyeField; // at most what the lens shows the left eye
    // Radial distortion of a lens: a point at tangent-angle radius r on the screen is seen at r (1 + k1 r² +
    // k2 r⁴ + …). Empty: no distortion.
    std::vector<float> distortion;
    LensAlignment alignment = LensAlignment::Bottom;

    // The profile a viewer is assumed to have until the user scans their own: a common plastic or card viewer
    // for phones of 5 to 6.5 inches.
    static ViewerProfile BuiltIn();

    EyeFieldOfView RightEyeField() const {
        return {leftEyeField.right, leftEyeField.left, leftEyeField.bottom, leftEyeField.top};
    }
    bool operator==(const ViewerProfile&) const = default;
};

} // namespace Platform
