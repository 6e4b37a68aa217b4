#pragma once

// The GL header of this target. Included only by the target's own source files, never by a public header.
#include <GLES3/gl3.h>
