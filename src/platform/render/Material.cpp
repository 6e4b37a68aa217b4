/*
 * Holds what a shader is drawn with: a set of keywords, plus vectors, textures and texture
 * placements stored by property id. Setters store the value and ask for a redraw; getters fall
 * back to a default for an id never set, without storing it.
 */
#include "platform/render/Material.h"

#include "platform/render/Redraw.h"

namespace Platform {

// The name is read before the pointer is moved, which needs _name to be declared ahead of _shader.
Material::Material(std::shared_ptr<Shader> shader)
    : _name(shader ? shader->Name() : "Material"), _shader(std::move(shader)) {}

void Material::EnableKeyword(std::string_view keyword) {
    // Enabling a keyword that is already in the set asks for no redraw.
    if (_keywords.emplace(keyword).second) RequestSceneRedraw();
}

void Material::DisableKeyword(std::string_view keyword) {
    if (const auto found = _keywords.find(keyword); found != _keywords.end()) {
        _keywords.erase(found);
        RequestSceneRedraw();
    }
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    enabled ? EnableKeyword(keyword) : DisableKeyword(keyword);
}

void Material::SetVector(int id, Vec4 value) {
    _values[id] = value;
    RequestSceneRedraw();
}

// A value set on the material wins, then the shader's default for the property, then zero, which
// also serves a material without a shader.
Vec4 Material::GetVector(int id) const {
    if (const auto found = _values.find(id); found != _values.end()) return found->second;
    const ShaderProperty* property = _shader ? _shader->FindProperty(id) : nullptr;
    return property ? property->defaultValue : Vec4(0);
}

void Material::SetTexture(int id, std::shared_ptr<Texture> texture) {
    // A null texture is stored as an entry; GetTexture answers null for it, as for an id never
    // set.
    _textures[id] = std::move(texture);
    RequestSceneRedraw();
}

std::shared_ptr<Texture> Material::GetTexture(int id) const {
    const auto found = _textures.find(id);
    return found != _textures.end() ? found->second : nullptr;
}

void Material::SetTextureScale(int id, Vec2 scale) {
    const Vec4 current = GetScaleOffset(id);
    // Scale sits in x and y, offset in z and w: setting scale (2, 3) on an untouched id stores (2,
    // 3, 0, 0).
    _scaleOffsets[id] = Vec4(scale, current.z, current.w);
    RequestSceneRedraw();
}

void Material::SetTextureOffset(int id, Vec2 offset) {
    const Vec4 current = GetScaleOffset(id);
    _scaleOffsets[id] = Vec4(current.x, current.y, offset);
    RequestSceneRedraw();
}

Vec4 Material::GetScaleOffset(int id) const {
    const auto found = _scaleOffsets.find(id);
    return found != _scaleOffsets.end() ? found->second : Vec4(1, 1, 0, 0);
}

void Material::SetCulling(CullMode culling) {
    _culling = culling;
    RequestSceneRedraw();
}

void Material::SetDepth(DepthRole role) {
    _depth = role;
    RequestSceneRedraw();
}

} // namespace Platform
