#pragma once

#include "platform/base/Math.h"
#include "platform/render/ShaderProgram.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class ShaderPropertyType { Float, Vector, Texture };

// A uniform the shader declares, which materials set by the id of its name. A trailing comment of the form
// "// default 1 1 1 1" gives its value where a material sets none (otherwise zeros).
struct ShaderProperty {
    int id;
    std::string name;
    ShaderPropertyType type;
    int components = 1; // of a float or vector: 1 to 4
    Vec4 defaultValue{0};
};

// A GLSL ES 3.00 program written as one source for both stages: the vertex stage sees VERTEX defined, the
// fragment stage FRAGMENT, and every keyword a material turns on is defined as well. The source leaves out
// the #version line; it gets a default float precision of highp and
//   vec2 TextureCoordinate(vec2 uv, vec4 scaleOffset)
// which maps a mesh coordinate to one for sampling a Texture (scale, offset, and the picture's top row at
// v = 1). Vertex inputs are `position` (vec3) and `uv` (vec2); the renderer sets `objectToClip` and
// `objectToWorld` (mat4), and `viewEye` (float: the camera's eye, 0 left, 1 right), where declared.
//
// Each keyword combination is compiled on its first draw and kept. A failure to read, compile or link is
// logged once and the variant draws nothing. Shared by the materials that use it; main thread.
class Shader {
public:
    // The shader `name`.glsl from the shader folder, loaded once and then shared.
    static std::shared_ptr<Shader> Find(const std::string& name);
    static std::shared_ptr<Shader> FromSource(std::string name, std::string source);
    // The folder Find reads; by default the assets/shaders folder of the source tree.
    static void SetFolder(std::filesystem::path folder);
    static const std::filesystem::path& Folder();

    // Deletes the compiled variants of the shaders Find loaded, which are kept for the whole process, so that
    // they go with the context that made them; they compile again on their next draw. The scene renderer calls
    // it when it goes, while its context is still current.
    static void ReleaseFoundPrograms();

    // A process-wide id of a property name, the same for every shader; never fails.
    static int PropertyToId(std::string_view name);

    Shader(std::string name, std::string source);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& Name() const { return _name; }
    const std::vector<ShaderProperty>& Properties() const { return _properties; }
    const ShaderProperty* FindProperty(int id) const;
    bool HasProperty(int id) const { return FindProperty(id) != nullptr; }
    // The keywords the source tests, so that others do not make needless variants.
    const std::set<std::string, std::less<>>& Keywords() const { return _keywords; }

    // For the renderer, with the GL context current: the variant for the enabled keywords, or null when it
    // failed.
    const ShaderProgram* Program(const std::set<std::string, std::less<>>& enabledKeywords);
    // A variant of its own, kept by nobody, for another context than the renderer's: with that one current, on
    // any thread, while the shader exists. Null when it failed, which is logged.
    std::unique_ptr<ShaderProgram> BuildVariant(const std::vector<std::string>& keywords) const;

private:
    void Parse();

    std::string _name;
    std::string _source;
    std::vector<ShaderProperty> _properties;
    std::set<std::string, std::less<>> _keywords;
    // By the keywords used, joined by spaces; null for a variant that failed.
    std::map<std::string, std::unique_ptr<ShaderProgram>> _variants;
};

} // namespace Platform
