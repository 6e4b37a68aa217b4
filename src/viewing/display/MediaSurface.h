#pragma once

#include "media/MediaEnumerations.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <memory>

// Drives the material of the display's renderer, on which every medium is drawn. The picture itself is
// written by others: the video's mesh binding puts its planes into the material, and the photo display sets
// CurrentTexture. This adds what the surface shader needs of the medium: the doubled horizontal scale of a
// half panorama (half mode), the stereo packing's keywords, the stereo switch, the gamma keyword, and whether
// the picture is RGB or YUV planes.
//
// Settings are applied lazily, in the late step of a frame in which something changed, to the renderer's own
// material instance, so the shared material of a display type is never altered. A texture swapped behind its
// back is noticed in one late step and the settings are re-applied in the next. Main thread.
class MediaSurface : public Platform::Component {
public:
    // The display mesh's renderer; required, set in the scene.
    Platform::Ref<Platform::MeshRenderer> targetRenderer;

    // The main texture of the renderer's material instance; none without a material. Setting it without a
    // material does nothing.
    std::shared_ptr<Platform::Texture> CurrentTexture() const;
    void SetCurrentTexture(std::shared_ptr<Platform::Texture> texture);

    // Each setter marks the settings for application, also when the value is unchanged.
    Vesk::Data::StereoPacking StereoPacking() const { return _stereoPacking; }
    void SetStereoPacking(Vesk::Data::StereoPacking packing);
    bool StereoEnabled() const { return _stereoEnabled; }
    void SetStereoEnabled(bool enabled);
    // On for the 180° display type: the horizontal texture scale becomes 2.
    bool HalfMode() const { return _halfMode; }
    void SetHalfMode(bool halfMode);

    // The renderer's enabled flag; applies nothing.
    bool Visible() const;
    void SetVisible(bool visible);

    // The renderer's shared material becomes `material` (none allowed).
    void UseMaterial(std::shared_ptr<Platform::Material> material);

    // Switches the packing keywords: exactly one for a stereo packing, none for Mono or an unknown value.
    static void ApplyStereoPacking(Platform::Material& targetMaterial, Vesk::Data::StereoPacking packing);

protected:
    void OnEnable() override { MarkDirty(); }
    void LateUpdate() override;

private:
    void MarkDirty() { _isDirty = true; }
    // False when the renderer has no material.
    bool ApplySettings();
    // Tells the shader, in the same frame, whether the texture is an RGB picture or the luma of YUV planes:
    // a frame drawn with the wrong one would flash false colours.
    void ApplyPictureKind(Platform::Material& material) const;
    Platform::Material* Instance() const;

    Vesk::Data::StereoPacking _stereoPacking = Vesk::Data::StereoPacking::Mono;
    bool _stereoEnabled = false;
    bool _halfMode = false;
    // Compared by identity only.
    std::weak_ptr<Platform::Texture> _lastTexture;
    bool _isDirty = true;
};
