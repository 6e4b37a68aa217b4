#pragma once

// What every program of this target shares with the code that feeds it: the vertex attribute slots and the
// uniforms the renderer sets itself. Internal to the target.
namespace Platform::ShaderInterface {

inline constexpr unsigned PositionSlot = 0;
inline constexpr unsigned UvSlot = 1;
inline constexpr const char* PositionName = "position";
inline constexpr const char* UvName = "uv";

inline constexpr const char* ObjectToClip = "objectToClip";
inline constexpr const char* ObjectToWorld = "objectToWorld";
// The drawing camera's eye, 0 left or 1 right (float).
inline constexpr const char* ViewEye = "viewEye";
// A texture property X also takes "X_ScaleOffset" (scale in x and y, offset in z and w) when the shader
// declares it.
inline constexpr const char* ScaleOffsetSuffix = "_ScaleOffset";

} // namespace Platform::ShaderInterface
