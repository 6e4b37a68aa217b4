#include "platform/video/VideoMeshBinding.h"

#include "platform/render/Shader.h"
#include "platform/video/VideoDecoder.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace Platform {
namespace {

const int LumaId = Shader::PropertyToId(VideoMeshBinding::LumaTexture);
const int ChromaId = Shader::PropertyToId(VideoMeshBinding::ChromaTexture);
const int ChromaVId = Shader::PropertyToId(VideoMeshBinding::ChromaVTexture);
const int RowIds[3] = {Shader::PropertyToId("_YuvToRed"), Shader::PropertyToId("_YuvToGreen"),
                       Shader::PropertyToId("_YuvToBlue")};
const int RotationId = Shader::PropertyToId("_VideoRotation");
const int PixelAspectId = Shader::PropertyToId("_VideoPixelAspect");
const int StereoId = Shader::PropertyToId("Stereo");

// Planar chroma of 8-bit samples goes up as pairs too, so that the shader fetches it once (ChromaInterleaver).
bool PairsChroma(const VideoFrameFormat& format) {
    return format.chroma == ChromaLayout::Interleaved || format.sampleBytes == 1;
}

TextureFormat PlaneFormat(const VideoFrameFormat& format, int plane) {
    const bool pairs = PairsChroma(format) && plane > 0;
    return format.sampleBytes == 2 || pairs ? TextureFormat::Rg8 : TextureFormat::R8;
}

// The planes the textures hold: two where the chroma goes up as pairs.
int TextureCount(const VideoFrame& frame) {
    return PairsChroma(frame.Format()) ? std::min(frame.PlaneCount(), 2) : frame.PlaneCount();
}

// A plane of zero samples, three texels a side (not a power of two).
std::shared_ptr<Texture> WaitingPlane(TextureFormat format) {
    constexpr int Side = 3;
    constexpr std::size_t Texels = std::size_t{Side} * Side;
    auto plane = std::make_shared<Texture>(Side, Side, format);
    const std::array<std::uint8_t, Texels * 2> zeros{};
    plane->Upload(std::span(zeros).first(Texels * static_cast<std::size_t>(plane->BytesPerPixel())));
    return plane;
}

} // namespace

void VideoMeshBinding::SetDecoder(std::weak_ptr<VideoDecoder> decoder) {
    _decoder = std::move(decoder);
    _serial = 0;
    _dirty = true;
}

void VideoMeshBinding::SetRenderer(Ref<MeshRenderer> renderer) {
    _renderer = std::move(renderer);
    _dirty = true;
}

void VideoMeshBinding::SetPackingChoice(StereoPackingChoice choice) {
    _choice = choice;
    _dirty = true;
}

void VideoMeshBinding::SetOverridePacking(VideoStereoPacking packing) {
    _override = packing;
    _dirty = true;
}

VideoStereoPacking VideoMeshBinding::Packing() const {
    if (_choice == StereoPackingChoice::Override) return _override;
    const auto decoder = _decoder.lock();
    return decoder ? decoder->DetectedStereoPacking() : VideoStereoPacking::Monoscopic;
}

void VideoMeshBinding::ForceUpdate() {
    _dirty = true;
    Refresh();
}

void VideoMeshBinding::Refresh() {
    if (const auto decoder = _decoder.lock()) {
        if (auto frame = decoder->TakeFrame(_serial)) Upload(*frame);
    }
    // The packing the medium reports may come later than its first frame.
    if (Packing() != _appliedPacking) _dirty = true;
    MeshRenderer* renderer = _renderer.Get();
    const auto& material = renderer ? renderer->GetMaterial() : nullptr;
    if (!material) return;
    // A renderer given a new material makes a new instance, which starts without the planes.
    if (!_dirty && material.get() == _appliedTo) return;
    Apply(*material);
    _appliedTo = material.get();
    _dirty = false;
}

void VideoMeshBinding::Upload(const VideoFrame& frame) {
    const VideoFrameFormat& format = frame.Format();
    if (!_format || *_format != format) {
        const bool sameLayout = _format && _format->width == format.width && _format->height == format.height &&
                                _format->chroma == format.chroma && _format->sampleBytes == format.sampleBytes;
        if (!sameLayout) {
            for (auto& plane : _planes) plane.reset();
            for (int index = 0; index < TextureCount(frame); ++index) {
                const VideoPlane& plane = frame.Plane(index);
                _planes[static_cast<size_t>(index)] =
                    std::make_shared<Texture>(plane.width, plane.height, PlaneFormat(format, index));
            }
        }
        _format = format;
        _dirty = true;
    }
    for (int index = 0; index < TextureCount(frame); ++index) {
        const bool interleave =
            index == 1 && format.chroma == ChromaLayout::Planar && PairsChroma(format) && frame.PlaneCount() > 2;
        const VideoPlane plane =
            interleave ? _interleaver.Interleave(frame.Plane(1), frame.Plane(2)) : frame.Plane(index);
        if (const auto& texture = _planes[static_cast<size_t>(index)])
            texture->Update(0, 0, plane.width, plane.height, plane.bytes, plane.stride);
    }
}

void VideoMeshBinding::ShowOpening(Material& material) {
    ApplyPacking(material, Packing());
    // Black while the video opens, through the program and the texture formats of an 8-bit picture whose sides
    // are not powers of two, as most are: a software renderer compiles code for each program and the formats of
    // the textures it samples, which this way is done before the first frame, not on its way. With the shader's
    // default rows, zero samples are black.
    if (!_waitingPlanes[0]) _waitingPlanes = {WaitingPlane(TextureFormat::R8), WaitingPlane(TextureFormat::Rg8)};
    material.SetTexture(LumaId, _waitingPlanes[0]);
    material.SetTexture(ChromaId, _waitingPlanes[1]);
    material.SetKeyword("YUV_INTERLEAVED_CHROMA", true);
    material.DisableKeyword("VIDEO_TURNED");
}

void VideoMeshBinding::ApplyPacking(Material& material, VideoStereoPacking packing) {
    if (!material.HasProperty(StereoId)) return;
    material.SetKeyword("STEREO_TOP_BOTTOM", packing == VideoStereoPacking::TopBottom);
    material.SetKeyword("STEREO_LEFT_RIGHT", packing == VideoStereoPacking::LeftRight);
    material.SetKeyword("STEREO_CUSTOM_UV", packing == VideoStereoPacking::CustomUv);
    material.DisableKeyword("MONOSCOPIC");
}

void VideoMeshBinding::Apply(Material& material) {
    _appliedPacking = Packing();
    if (!_format) {
        ShowOpening(material);
        return;
    }
    ApplyPacking(material, _appliedPacking);
    const VideoFrameFormat& format = *_format;
    material.SetTexture(LumaId, _planes[0]);
    material.SetTexture(ChromaId, _planes[1]);
    material.SetTexture(ChromaVId, PairsChroma(format) ? nullptr : _planes[2]);
    material.SetKeyword("YUV_INTERLEAVED_CHROMA", PairsChroma(format));
    material.SetKeyword("YUV_16BIT", format.sampleBytes == 2);
    const auto rows =
        format.colour.ToRgbRows(format.sampleBytes == 2 ? YuvColour::Sampling::Codes : YuvColour::Sampling::Normalised);
    for (int row = 0; row < 3; ++row) material.SetVector(RowIds[row], rows[static_cast<size_t>(row)]);
    material.SetFloat(RotationId, static_cast<float>(format.rotationDegrees));
    material.SetKeyword("VIDEO_TURNED", format.rotationDegrees % 360 != 0);
    material.SetFloat(PixelAspectId, format.pixelAspect);
}

} // namespace Platform
