#pragma once

#include "platform/render/GlObject.h"

#include <string_view>

namespace Platform {

// A GL program from the complete sources of its two stages (each with its #version line), for the fixed passes
// of the platform's own renderers. A failure to compile or link is logged with the pass's name, and gives an
// empty program. Main thread, with the GL context current.
GlProgram BuildGlProgram(const char* vertexSource, const char* fragmentSource, std::string_view passName);

} // namespace Platform
