/*
 * Keeps the surface's shading settings and writes them to the renderer's material. The setters for
 * packing, stereo and half mode only store a value and raise _isDirty; LateUpdate lowers the flag
 * and lets ApplySettings write everything at once. ApplySettings also records the texture it saw
 * in _lastTexture, which later steps compare with the current one to notice a swap. The texture
 * and the picture kind do not wait for the flag.
 */
#include "viewing/display/MediaSurface.h"

#include "platform/render/RenderSettings.h"
#include "platform/render/Shader.h"

using Packing = Vesk::Data::StereoPacking;

namespace {

const int TextureId = Platform::Shader::PropertyToId("_MainTex");
const int StereoPackingId = Platform::Shader::PropertyToId("Stereo");
const int UseStereoId = Platform::Shader::PropertyToId("UseStereo");
const int ApplyGammaId = Platform::Shader::PropertyToId("_ApplyGamma");

// Two empty pointers count as the same, so a surface that stays without a texture is not marked
// again.
bool SameTexture(const std::weak_ptr<Platform::Texture>& last, const std::shared_ptr<Platform::Texture>& current) {
    // By owner, so that a new texture at the address of a destroyed one still counts as new.
    return !last.owner_before(current) && !current.owner_before(last);
}

} // namespace

Platform::Material* MediaSurface::Instance() const {
    Platform::MeshRenderer* renderer = targetRenderer.Get();
    return renderer ? renderer->GetMaterial().get() : nullptr;
}

std::shared_ptr<Platform::Texture> MediaSurface::CurrentTexture() const {
    const Platform::Material* material = Instance();
    return material ? material->GetTexture(TextureId) : nullptr;
}

void MediaSurface::SetCurrentTexture(std::shared_ptr<Platform::Texture> texture) {
    Platform::Material* material = Instance();
    if (!material) return;
    // Written every frame while a photo shows: the material asks for a redraw only on a real change.
    if (material->GetTexture(TextureId) != texture) material->SetTexture(TextureId, std::move(texture));
    // Must follow the texture write, because it reads the format back from the material; the
    // parameter may have been moved from by now.
    ApplyPictureKind(*material);
    MarkDirty();
}

void MediaSurface::SetStereoPacking(Packing packing) {
    _stereoPacking = packing;
    MarkDirty();
}

void MediaSurface::SetStereoEnabled(bool enabled) {
    _stereoEnabled = enabled;
    MarkDirty();
}

void MediaSurface::SetHalfMode(bool halfMode) {
    _halfMode = halfMode;
    MarkDirty();
}

bool MediaSurface::Visible() const {
    const Platform::MeshRenderer* renderer = targetRenderer.Get();
    return renderer && renderer->Enabled();
}

void MediaSurface::SetVisible(bool visible) {
    if (Platform::MeshRenderer* renderer = targetRenderer.Get(); renderer && renderer->Enabled() != visible)
        renderer->SetEnabled(visible);
}

// The new material does not carry the current scale and keywords yet, so the settings are marked
// for application.
void MediaSurface::UseMaterial(std::shared_ptr<Platform::Material> material) {
    if (Platform::MeshRenderer* renderer = targetRenderer.Get()) renderer->SetSharedMaterial(std::move(material));
    MarkDirty();
}

void MediaSurface::LateUpdate() {
    // Runs before the flag is looked at, since the texture can change without SetCurrentTexture
    // being called.
    if (Platform::Material* material = Instance()) ApplyPictureKind(*material);
    if (_isDirty) {
        _isDirty = false;
        ApplySettings();
        return;
    }
    const auto current = CurrentTexture();
    if (!SameTexture(_lastTexture, current)) MarkDirty();
}

bool MediaSurface::ApplySettings() {
    Platform::Material* material = Instance();
    if (!material) return false;
    if (material->HasProperty(TextureId)) {
        const Platform::Vec2 scale = material->GetTextureScale(TextureId);
        // The front half's u range, 0.25 to 0.75, is 0.5 wide, so a scale of 2 spreads it over one
        // whole picture width. The vertical scale stays as the material has it.
        const Platform::Vec2 wanted{_halfMode ? 2.0f : 1.0f, scale.y};
        // Applied every frame while a photo shows: an unchanged value is not written, so nothing is redrawn.
        if (scale != wanted) material->SetTextureScale(TextureId, wanted);
    }
    // The property only shows that the shader takes a packing; the choice itself is passed as
    // keywords.
    if (material->HasProperty(StereoPackingId)) ApplyStereoPacking(*material, _stereoPacking);
    if (material->HasProperty(UseStereoId)) {
        material->SetKeyword("USE_STEREO", _stereoEnabled);
        const float useStereo = _stereoEnabled ? 1.0f : 0.0f;
        if (material->GetFloat(UseStereoId) != useStereo) material->SetFloat(UseStereoId, useStereo);
    }
    if (material->HasProperty(ApplyGammaId))
        material->SetKeyword("APPLY_GAMMA",
                             Platform::RenderSettings::GetColourSpace() == Platform::ColourSpace::Linear);
    // Without this record the next late step would see a difference again and the settings would
    // be re-applied over and over.
    _lastTexture = CurrentTexture();
    return true;
}

void MediaSurface::ApplyStereoPacking(Platform::Material& targetMaterial, Packing packing) {
    // Keywords stay on until disabled, so all four are cleared first; otherwise going from
    // TopBottom to LeftRight would leave both enabled.
    targetMaterial.DisableKeyword("STEREO_CUSTOM_UV");
    targetMaterial.DisableKeyword("STEREO_TOP_BOTTOM");
    targetMaterial.DisableKeyword("STEREO_LEFT_RIGHT");
    targetMaterial.DisableKeyword("MONOSCOPIC");
    if (packing == Packing::TopBottom) targetMaterial.EnableKeyword("STEREO_TOP_BOTTOM");
    if (packing == Packing::LeftRight) targetMaterial.EnableKeyword("STEREO_LEFT_RIGHT");
}

// Rgba8 counts as an RGB picture and every other format as planes. Without a texture the keyword
// keeps its last state.
void MediaSurface::ApplyPictureKind(Platform::Material& material) const {
    const auto texture = material.GetTexture(TextureId);
    if (!texture) return;
    material.SetKeyword("RGB_PICTURE", texture->Format() == Platform::TextureFormat::Rgba8);
}
