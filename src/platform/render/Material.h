#pragma once

#include "platform/render/Colour.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Platform {

// Which faces are not drawn: the back (the default), the front (for a surface seen from inside), or none.
enum class CullMode { Back, Front, Off };

// How a surface meets the others in depth. A Backdrop, such as a panorama's, is a closed convex surface around
// the cameras and within their far clip, behind everything else: it is drawn before the others and without
// depth, and a camera inside it needs no clear colour, as the surface covers every pixel of its view.
enum class DepthRole { Scene, Backdrop };

// A shader with the keywords and property values one kind of surface draws with. Shared (through shared_ptr)
// by the renderers that draw it; a renderer's own instance (MeshRenderer::GetMaterial) is a copy. Properties
// are set by the ids of Shader::PropertyToId; values are kept also for properties the shader lacks. Every
// change asks the scene to redraw. Main thread.
class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader);
    // A copy of the keywords, values and textures (the textures themselves are shared).
    Material(const Material& other) = default;
    Material& operator=(const Material&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::shared_ptr<Shader>& GetShader() const { return _shader; }

    // Whether the shader declares the property.
    bool HasProperty(int id) const { return _shader && _shader->HasProperty(id); }
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToId(name)); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    void SetKeyword(std::string_view keyword, bool enabled);
    bool IsKeywordEnabled(std::string_view keyword) const { return _keywords.contains(keyword); }
    const std::set<std::string, std::less<>>& EnabledKeywords() const { return _keywords; }

    // Unset values read as the shader's default for the property, or zeros.
    void SetFloat(int id, float value) { SetVector(id, Vec4(value, 0, 0, 0)); }
    float GetFloat(int id) const { return GetVector(id).x; }
    void SetVector(int id, Vec4 value);
    Vec4 GetVector(int id) const;
    void SetColour(int id, Colour colour) { SetVector(id, colour); }
    Colour GetColour(int id) const { return GetVector(id); }

    // An unset texture samples as opaque white.
    void SetTexture(int id, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(int id) const;
    // The scale (default 1, 1) and offset (default 0, 0) applied to mesh coordinates before sampling.
    void SetTextureScale(int id, Vec2 scale);
    Vec2 GetTextureScale(int id) const { return Vec2(GetScaleOffset(id)); }
    void SetTextureOffset(int id, Vec2 offset);
    // Scale in x and y, offset in z and w.
    Vec4 GetScaleOffset(int id) const;

    CullMode Culling() const { return _culling; }
    void SetCulling(CullMode culling);
    DepthRole Depth() const { return _depth; }
    void SetDepth(DepthRole role);

private:
    std::string _name;
    std::shared_ptr<Shader> _shader;
    std::set<std::string, std::less<>> _keywords;
    std::unordered_map<int, Vec4> _values;
    std::unordered_map<int, std::shared_ptr<Texture>> _textures;
    std::unordered_map<int, Vec4> _scaleOffsets;
    CullMode _culling = CullMode::Back;
    DepthRole _depth = DepthRole::Scene;
};

} // namespace Platform
