/*
 * Draws a viewer frame's final image: the eyes' pictures warped through the lens mesh, or a flat
 * scan preview, and then the touch controls. The setters store state and ask for a redraw; the
 * mesh upload and drawing wait for DrawOverCameras. Eyes and preview share one vertex array and
 * its buffers, so a preview overwrites the lens mesh, and two flags tell when that mesh must be
 * uploaded again. The eyes take two steps, a copy of framebuffer 0 into a texture and a draw back
 * from it, because a shader cannot reliably sample the framebuffer it is writing to.
 */
#include "platform/xr/LensCompositor.h"

#include "platform/base/Log.h"
#include "platform/render/Gl.h"
#include "platform/render/GlObject.h"
#include "platform/render/GlProgramBuilder.h"
#include "platform/render/Redraw.h"
#include "platform/xr/ViewerControls.h"

#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace Platform {
namespace {

// The two coordinates have separate jobs: source says where to sample the shared texture, while
// picture is the place within one eye's own picture and serves only the border test. Locations 0
// to 2 match the slots set in UploadMesh.
constexpr const char* PictureVertex = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 source;
layout(location = 2) in vec2 picture;
out vec2 vSource;
out vec2 vPicture;
void main() {
    vSource = source;
    vPicture = picture;
    gl_Position = vec4(position, 0.0, 1.0);
}
)";

// Beyond the eye's picture the lens shows black, never the neighbouring eye's picture.
constexpr const char* PictureFragment = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 vSource;
in vec2 vPicture;
out vec4 fragColour;
void main() {
    if (any(lessThan(vPicture, vec2(0.0))) || any(greaterThan(vPicture, vec2(1.0)))) {
        fragColour = vec4(0.0, 0.0, 0.0, 1.0);
        return;
    }
    fragColour = vec4(texture(picture, vSource).rgb, 1.0);
}
)";

// The controls are drawn from distance fields, so that their edges are soft by one pixel at any size.
constexpr const char* ControlVertex = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 local;
out vec2 vLocal;
void main() {
    vLocal = local;
    gl_Position = vec4(position, 0.0, 1.0);
}
)";

// Each icon is a signed distance, negative inside, turned into coverage: 0.5 on the edge, 1 from
// half a pixel inside and 0 from half a pixel outside. The cross takes the nearer of two segments,
// each with a half thickness of 0.07. The gear is a ring whose outer radius swings between 0.3 and
// 0.42 eight times a turn, around a hole of radius 0.13.
constexpr const char* ControlFragment = R"(#version 300 es
precision highp float;
uniform int shape; // 0 a plain bar, 1 the close cross, 2 the settings gear
in vec2 vLocal;
out vec4 fragColour;
float Segment(vec2 p, vec2 a, vec2 b) {
    vec2 pa = p - a, ba = b - a;
    float h = clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0);
    return length(pa - ba * h);
}
void main() {
    // The icon takes the middle two thirds of its touch square.
    vec2 p = vLocal * 1.5;
    float distance;
    if (shape == 0) {
        distance = -1.0;
    } else if (shape == 1) {
        distance = min(Segment(p, vec2(-0.32), vec2(0.32)), Segment(p, vec2(-0.32, 0.32), vec2(0.32, -0.32))) - 0.07;
    } else {
        float radius = length(p);
        float angle = atan(p.y, p.x);
        float tooth = smoothstep(0.25, 0.45, abs(fract(angle * 8.0 / 6.2831853) - 0.5));
        float outer = mix(0.3, 0.42, tooth);
        distance = max(radius - outer, 0.13 - radius);
    }
    float width = max(fwidth(p.x), 1e-4);
    float coverage = shape == 0 ? 1.0 : clamp(0.5 - distance / width, 0.0, 1.0);
    fragColour = vec4(vec3(0.92), 0.9 * coverage);
}
)";

// Position is in clip space; local runs from -0.5 to 0.5 across the control, with 0 at its centre,
// whatever its size in pixels.
struct ControlVertexData {
    Vec2 position;
    Vec2 local;
};

} // namespace

// The GL objects, made on first use so that an app that never enters a viewer compiles nothing.
class LensCompositor::Gpu {
public:
    Gpu()
        : _picture(BuildGlProgram(PictureVertex, PictureFragment, "viewer picture")),
          _controls(BuildGlProgram(ControlVertex, ControlFragment, "viewer controls")) {
        _pictureSampler = glGetUniformLocation(_picture.Name(), "picture");
        _shape = glGetUniformLocation(_controls.Name(), "shape");
        GLuint names[3] = {};
        glGenVertexArrays(1, names);
        _meshArray = GlVertexArray::Adopt(names[0]);
        glGenVertexArrays(1, names);
        _quadArray = GlVertexArray::Adopt(names[0]);
        glGenBuffers(3, names);
        _meshVertices = GlBuffer::Adopt(names[0]);
        _meshIndices = GlBuffer::Adopt(names[1]);
        _quadVertices = GlBuffer::Adopt(names[2]);
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        // Kept as a bare name rather than in an owning wrapper, so the destructor has to delete
        // it.
        _copyFramebuffer = framebuffer;
    }
    ~Gpu() {
        if (_copyFramebuffer != 0) glDeleteFramebuffers(1, &_copyFramebuffer);
    }

    void UploadMesh(const DistortionMesh& mesh) {
        glBindVertexArray(_meshArray.Name());
        glBindBuffer(GL_ARRAY_BUFFER, _meshVertices.Name());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(DistortionMesh::Vertex)),
                     mesh.vertices.data(), GL_STATIC_DRAW);
        // The vertex array records the index buffer's binding, so this must happen while that
        // array is bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _meshIndices.Name());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                     mesh.indices.data(), GL_STATIC_DRAW);
        for (GLuint slot = 0; slot < 3; ++slot) {
            glEnableVertexAttribArray(slot);
            glVertexAttribPointer(slot, 2, GL_FLOAT, GL_FALSE, sizeof(DistortionMesh::Vertex),
                                  // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes buffer offsets as pointers
                                  reinterpret_cast<const void*>(slot * sizeof(Vec2)));
        }
        glBindVertexArray(0);
        _meshIndexCount = static_cast<GLsizei>(mesh.indices.size());
    }

    // The eyes' pictures as the cameras left them, into a texture of the framebuffer's size.
    bool CopyFramebuffer(int width, int height) {
        // The blit copies pixel for pixel, so a new size needs a new texture, which must be
        // attached and checked again. At an unchanged size the earlier check's result is reused.
        if (!_copy || _copy->Width() != width || _copy->Height() != height) {
            _copy = std::make_unique<Texture>(width, height, TextureFormat::Rgba8);
            if (!_copy->Valid()) return false;
            glBindFramebuffer(GL_FRAMEBUFFER, _copyFramebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _copy->Handle(), 0);
            _copyComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
            if (!_copyComplete) Log::Error("[LensCompositor] The eyes' pictures cannot be copied: no complete target");
        }
        if (!_copyComplete) return false;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _copyFramebuffer);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        // Resets the read and draw targets together, so that the following draws reach the screen
        // and not the copy.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return true;
    }

    void DrawPicture(unsigned texture, GLsizei indexCount) {
        if (!_picture) return;
        glUseProgram(_picture.Name());
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        glUniform1i(_pictureSampler, 0);
        glBindVertexArray(_meshArray.Name());
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
    }
    void DrawEyes() { DrawPicture(_copy->Handle(), _meshIndexCount); }

    // The preview fills the screen as the viewer holds it, kept to its shape.
    void DrawPreview(const Texture& preview, int width, int height, OutputTurn turn) {
        const bool turned = turn == OutputTurn::Quarter;
        const float across = static_cast<float>(turned ? height : width),
                    down = static_cast<float>(turned ? width : height);
        const float pictureAspect =
            static_cast<float>(preview.Width()) / static_cast<float>(std::max(1, preview.Height()));
        // Fits the whole picture inside the screen, leaving bars on one pair of sides. On a screen
        // 2000 across and 1000 down, a 4:3 picture is narrower than the screen's 2:1, so half
        // becomes (1.333 * 1000 / 2000, 1), about (0.667, 1): full height and two thirds of the
        // width.
        Vec2 half = pictureAspect > across / down ? Vec2(1, across / down / pictureAspect)
                                                  : Vec2(pictureAspect * down / across, 1);
        DistortionMesh quad;
        for (int corner = 0; corner < 4; ++corner) {
            const Vec2 unit((corner == 1 || corner == 2) ? 1.0f : 0.0f, corner >= 2 ? 1.0f : 0.0f);
            const Vec2 held = (unit * 2.0f - 1.0f) * half;
            const Vec2 position = turned ? Vec2(-held.y, held.x) : held;
            // Pictures arrive top row first: v = 1 is their top.
            quad.vertices.push_back({position, {unit.x, 1 - unit.y}, {0.5f, 0.5f}});
        }
        quad.indices = {0, 2, 1, 0, 3, 2};
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        UploadMesh(quad);
        // The buffers and the stored index count now describe this quad, so the eyes must not be
        // drawn until the lens mesh has been uploaded again.
        _meshIsQuad = true;
        DrawPicture(preview.Handle(), 6);
    }
    bool MeshIsQuad() const { return _meshIsQuad; }
    void MeshRestored() { _meshIsQuad = false; }

    // During a scan only the close button shows: it cancels, and nothing else may be pressed.
    enum class Controls { All, CloseOnly };
    void DrawControls(const ViewerControls& controls, int width, int height, Controls which) {
        if (!_controls) return;
        glEnable(GL_BLEND);
        // Alpha gets its own factors so that an opaque framebuffer stays opaque: at a coverage of
        // 0.9 over alpha 1 the result is 0.9 + 0.1 * 1 = 1, where the colour factors would give
        // 0.9 * 0.9 + 0.1 = 0.91.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(_controls.Name());
        glBindVertexArray(_quadArray.Name());
        // This binding serves twice: the attribute pointers below capture it, and DrawShape then
        // fills whichever buffer is bound here.
        glBindBuffer(GL_ARRAY_BUFFER, _quadVertices.Name());
        for (GLuint slot = 0; slot < 2; ++slot) {
            glEnableVertexAttribArray(slot);
            glVertexAttribPointer(slot, 2, GL_FLOAT, GL_FALSE, sizeof(ControlVertexData),
                                  // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes buffer offsets as pointers
                                  reinterpret_cast<const void*>(slot * sizeof(Vec2)));
        }
        const Vec2 size(static_cast<float>(width), static_cast<float>(height));
        DrawShape(controls.CloseButton(), size, 1);
        if (which == Controls::All) {
            DrawShape(controls.Divider(), size, 0);
            DrawShape(controls.SettingsButton(), size, 2);
        }
        glDisable(GL_BLEND);
    }

private:
    // Relies on DrawControls having bound the program, the vertex array and the buffer. Maps
    // pixels to clip space, with y counted from the bottom: in a framebuffer 1000 wide, a
    // rectangle from x = 0 to 100 runs from -1 to -0.8.
    void DrawShape(Rect rect, Vec2 size, int shape) {
        const Vec2 low = Vec2(rect.x, rect.y) / size * 2.0f - 1.0f;
        const Vec2 high = Vec2(rect.x + rect.width, rect.y + rect.height) / size * 2.0f - 1.0f;
        const ControlVertexData corners[6] = {{low, {-0.5f, -0.5f}}, {{high.x, low.y}, {0.5f, -0.5f}},
                                              {high, {0.5f, 0.5f}},  {low, {-0.5f, -0.5f}},
                                              {high, {0.5f, 0.5f}},  {{low.x, high.y}, {-0.5f, 0.5f}}};
        glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STREAM_DRAW);
        glUniform1i(_shape, shape);
        glDrawArrays(GL_TRIANGLES, 0, 6);
    }

    GlProgram _picture, _controls;
    int _pictureSampler = -1, _shape = -1;
    GlVertexArray _meshArray, _quadArray;
    GlBuffer _meshVertices, _meshIndices, _quadVertices;
    GLsizei _meshIndexCount = 0;
    unsigned _copyFramebuffer = 0;
    std::unique_ptr<Texture> _copy;
    bool _copyComplete = false;
    bool _meshIsQuad = false;
};

LensCompositor::LensCompositor(SceneRenderer& renderer) : _renderer(renderer) {}

// Leaves the renderer's overlay list, which would otherwise keep a reference to a destroyed
// object; the renderer must therefore still exist here.
LensCompositor::~LensCompositor() { SetActive(false); }

void LensCompositor::SetActive(bool active) {
    // Repeated calls with the same value do nothing, so the overlay is added once and removed once
    // for each change.
    if (active == _active) return;
    _active = active;
    if (active)
        _renderer.AddOverlay(*this);
    else
        _renderer.RemoveOverlay(*this);
    RequestSceneRedraw();
}

// Only marks the mesh as stale. The next eye draw builds it, so several layout changes between two
// frames cost a single upload.
void LensCompositor::SetLayout(std::shared_ptr<const ViewerLayout> layout) {
    _layout = std::move(layout);
    _meshChanged = true;
    RequestSceneRedraw();
}

void LensCompositor::SetPreview(std::shared_ptr<Texture> preview) {
    if (!preview && _gpu && _gpu->MeshIsQuad()) _meshChanged = true;
    _preview = std::move(preview);
    RequestSceneRedraw();
}

void LensCompositor::Prepare(int width, int height) { beforeDraw.Invoke(width, height); }

void LensCompositor::DrawOverCameras(int width, int height) {
    if (!_layout) return;
    if (!_gpu) _gpu = std::make_unique<Gpu>();
    // The meshes must cover the screen whatever depth the cameras left and whichever way their
    // triangles wind, and must replace the old pixels rather than mix with them.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glViewport(0, 0, width, height);
    const ViewerControls controls(width, height, _layout->Turn());
    if (_preview && _preview->Valid()) {
        _gpu->DrawPreview(*_preview, width, height, _layout->Turn());
    } else {
        // Two cases need an upload: a new layout, and a preview quad still sitting in the shared
        // buffers. Otherwise the mesh is reused from frame to frame.
        if (_meshChanged || _gpu->MeshIsQuad()) {
            _gpu->UploadMesh(_layout->BuildMesh());
            _gpu->MeshRestored();
            _meshChanged = false;
        }
        // When the copy fails nothing is cleared, so the eyes' pictures stay on screen as the
        // cameras drew them, without the lens correction, and the controls still go on top.
        if (_gpu->CopyFramebuffer(width, height)) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            _gpu->DrawEyes();
        }
    }
    // The choice depends on a preview being set, not on its texture being valid, so a scan shows
    // only the close button even when the eyes are drawn behind it.
    _gpu->DrawControls(controls, width, height, _preview ? Gpu::Controls::CloseOnly : Gpu::Controls::All);
    glBindVertexArray(0);
    glUseProgram(0);
    glEnable(GL_DEPTH_TEST);
}

} // namespace Platform
