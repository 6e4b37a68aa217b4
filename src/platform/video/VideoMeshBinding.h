#pragma once

#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/video/ChromaInterleaver.h"
#include "platform/video/VideoFrame.h"
#include "platform/video/VideoStereoPacking.h"

#include <array>
#include <memory>
#include <optional>

namespace Platform {

class VideoDecoder;

// Whether the binding applies the packing the medium reports or the one it was told.
enum class StereoPackingChoice { Automatic, Override };

// Puts a decoder's picture on a renderer's own material instance, as planes that its shader converts
// itself, so that only the pixels drawn are converted. Each frame it takes the newest frame, if there is a new
// one, and uploads it into the textures it keeps; with no new frame nothing is uploaded and nothing redrawn.
//
// What the material receives:
//   textures  "_MainTex"    luma (Y), one sample a texel, at the frame's stored size
//             "_ChromaTex"  U, or U and V in red and green with YUV_INTERLEAVED_CHROMA: always for 8-bit
//                           samples, whose planar chroma the binding lays out in pairs itself
//             "_ChromaVTex" V, when the chroma is planar and of more than 8 bits
//   vectors   "_YuvToRed", "_YuvToGreen", "_YuvToBlue": red = dot(_YuvToRed, vec4(y, u, v, 1)), and so on,
//             with the stream's matrix and range (YuvColour::ToRgbRows)
//   floats    "_VideoRotation"     clockwise degrees the picture is to be turned for showing
//             "_VideoPixelAspect"  width over height of one stored pixel
//   keywords  YUV_INTERLEAVED_CHROMA  the chroma is one texture of U and V pairs
//             YUV_16BIT  each sample spans two bytes, low in red and high in green: its code is
//                        dot(texel.rg, vec2(255, 65280)), which the rows take as it is
//             STEREO_TOP_BOTTOM, STEREO_LEFT_RIGHT, STEREO_CUSTOM_UV  the packing, when the material has
//                        a "Stereo" property; none for a monoscopic picture
// Textures are sampled with TextureCoordinate, like any other. Main thread.
class VideoMeshBinding : public Component {
public:
    static constexpr const char* LumaTexture = "_MainTex";
    static constexpr const char* ChromaTexture = "_ChromaTex";
    static constexpr const char* ChromaVTexture = "_ChromaVTex";

    // Neither is owned: the binding draws from the decoder and onto the renderer while both exist.
    void SetDecoder(std::weak_ptr<VideoDecoder> decoder);
    void SetRenderer(Ref<MeshRenderer> renderer);

    StereoPackingChoice PackingChoice() const { return _choice; }
    void SetPackingChoice(StereoPackingChoice choice);
    VideoStereoPacking OverridePacking() const { return _override; }
    void SetOverridePacking(VideoStereoPacking packing);
    // The packing it applies: the override, or the one the decoder reports.
    VideoStereoPacking Packing() const;

    // Takes the newest frame and applies textures and settings to the renderer's material now, rather than in
    // the next frame: for a material that was just replaced.
    void ForceUpdate();
    // Gives the material the look of a video still opening, as this binding gives it to the renderer's before the
    // first frame: for warming up the program that draws it (SceneRenderer::WarmUp).
    void ShowOpening(Material& material);

    // The textures last uploaded, for tests and tools, as the material receives them; null before the first
    // frame.
    const std::shared_ptr<Texture>& Plane(int index) const { return _planes[static_cast<size_t>(index)]; }

protected:
    void OnEnable() override { _dirty = true; }
    void Update() override { Refresh(); }

private:
    void Refresh();
    void Upload(const VideoFrame& frame);
    void Apply(Material& material);
    static void ApplyPacking(Material& material, VideoStereoPacking packing);

    std::weak_ptr<VideoDecoder> _decoder;
    Ref<MeshRenderer> _renderer;
    StereoPackingChoice _choice = StereoPackingChoice::Automatic;
    VideoStereoPacking _override = VideoStereoPacking::Monoscopic;
    VideoStereoPacking _appliedPacking = VideoStereoPacking::Monoscopic;
    std::array<std::shared_ptr<Texture>, 3> _planes;
    std::array<std::shared_ptr<Texture>, 2> _waitingPlanes; // shown before the first frame
    ChromaInterleaver _interleaver;
    std::optional<VideoFrameFormat> _format;
    unsigned long _serial = 0;
    const Material* _appliedTo = nullptr; // compared only, never followed
    bool _dirty = true;
};

} // namespace Platform
