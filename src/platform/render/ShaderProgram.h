#pragma once

#include "platform/render/GlObject.h"

#include <vector>

namespace Platform {

// One compiled and linked variant of a shader, with the uniform locations the renderer sets. Uniform
// locations are -1 where the variant lacks the uniform (unused ones are removed by the GL compiler).
struct ShaderProgram {
    GlProgram program;
    int objectToClip = -1;
    int objectToWorld = -1;
    int viewEye = -1;
    std::vector<int> propertyLocations;    // one for each of the shader's properties, in their order
    std::vector<int> scaleOffsetLocations; // the same, for the texture properties' scale and offset
};

} // namespace Platform
