#include "platform/ui/UiRenderer.h"

#include "platform/base/Log.h"
#include "platform/render/BackgroundGraphics.h"
#include "platform/render/Camera.h"
#include "platform/render/Gl.h"
#include "platform/render/GlObject.h"
#include "platform/render/GlProgramBuilder.h"
#include "platform/render/Redraw.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicMeshBuilder.h"
#include "platform/ui/TextAtlas.h"
#include "platform/ui/UiStatistics.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Platform {
namespace {

constexpr const char* VertexSource = R"(#version 300 es
uniform mat4 canvasToClip;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec2 local;
layout(location = 4) in vec4 shape;
layout(location = 5) in vec4 clip;
layout(location = 6) in float source;
out vec2 vCanvas;
out vec2 vUv;
out vec4 vColour;
out vec2 vLocal;
out vec4 vShape;
out vec4 vClip;
out float vSource;
void main() {
    vCanvas = position;
    vUv = uv;
    vColour = colour;
    vLocal = local;
    vShape = shape;
    vClip = clip;
    vSource = source;
    gl_Position = canvasToClip * vec4(position, 0.0, 1.0);
}
)";

// Edges are drawn from their distance to the fragment, measured in pixels through the derivatives of the
// shape's own coordinates, so they are one pixel soft at any scale and in any turn of a world panel.
//
// The program is built in variants, chosen for each batch, that leave out the steps the batch has no use for:
// the sprite's and the text page's samples where the batch has no such texture (the white one drawn instead
// changes nothing), the pie cut where no quad is a pie, and the encoding where the output is not linear. A
// renderer that runs each step for every pixel whether or not it is needed (a software one) draws the same
// picture for less.
constexpr const char* FragmentSource = R"(
precision highp float;
uniform sampler2D spriteTexture;
uniform sampler2D textTexture;
in vec2 vCanvas;
in vec2 vUv;
in vec4 vColour;
in vec2 vLocal;
in vec4 vShape;
in vec4 vClip;
in float vSource;
out vec4 fragColour;

float RoundedBoxDistance(vec2 point, vec2 halfSize, float radius) {
    vec2 q = abs(point) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

void main() {
    if (vCanvas.x < vClip.x || vCanvas.y < vClip.y || vCanvas.x >= vClip.z || vCanvas.y >= vClip.w) discard;
    vec4 colour = vColour;
    if (vSource > 1.5) {
        // A plain shape: its colour alone.
    } else if (vSource > 0.5) {
#if TEXT
        colour.a *= texture(textTexture, vUv).r;
#endif
    } else {
#if SPRITE
        colour *= texture(spriteTexture, vUv);
#endif
    }
    float pixel = max(length(fwidth(vLocal)) * 0.70710678, 1e-5);
    if (vShape.z > 0.0) {
        float distance = RoundedBoxDistance(vLocal, vShape.xy, vShape.z);
        colour.a *= clamp(0.5 - distance / pixel, 0.0, 1.0);
    }
#if RADIAL
    if (vShape.w >= 0.0 && vShape.w < 1.0) {
        // Turns clockwise from the top: x runs right and y up.
        float turn = atan(vLocal.x, vLocal.y) / 6.28318531;
        if (turn < 0.0) turn += 1.0;
        float arc = (vShape.w - turn) * 6.28318531 * length(vLocal);
        colour.a *= clamp(arc / pixel + 0.5, 0.0, 1.0);
    }
#endif
    if (colour.a <= 0.0) discard;
#if ENCODE
    colour.rgb = pow(colour.rgb, vec3(1.0 / 2.2));
#endif
    fragColour = colour;
}
)";

bool InMask(std::uint32_t mask, int layer) { return layer >= 0 && layer < 32 && ((mask >> layer) & 1u); }

void Attribute(GLuint slot, GLint components, GLenum type, GLboolean normalised, std::size_t offset) {
    glEnableVertexAttribArray(slot);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes buffer offsets as pointers
    glVertexAttribPointer(slot, components, type, normalised, sizeof(UiVertex), reinterpret_cast<const void*>(offset));
}

// A vertex array of the UI's vertices over two new buffers, bound with them.
GlVertexArray MakeVertexArray(GlBuffer& vertices, GlBuffer& indices) {
    GLuint vertexArray = 0;
    GLuint names[2] = {};
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(2, names);
    vertices = GlBuffer::Adopt(names[0]);
    indices = GlBuffer::Adopt(names[1]);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, names[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, names[1]);
    Attribute(0, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, position));
    Attribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, uv));
    Attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(UiVertex, colour));
    Attribute(3, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, local));
    Attribute(4, 4, GL_FLOAT, GL_FALSE, offsetof(UiVertex, shape));
    Attribute(5, 4, GL_FLOAT, GL_FALSE, offsetof(UiVertex, clip));
    Attribute(6, 1, GL_FLOAT, GL_FALSE, offsetof(UiVertex, source));
    return GlVertexArray::Adopt(vertexArray);
}

// The state every batch draws with.
void ApplyState(bool depthTested) {
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    if (depthTested)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
}

// The side of the white texture drawn in place of a missing one, in texels: not a power of two (see Draw).
constexpr int WhiteSide = 3;

// Which steps a variant of the fragment program takes; see FragmentSource.
enum VariantStep : unsigned { SpriteStep = 1, TextStep = 2, RadialStep = 4, EncodeStep = 8, VariantCount = 16 };

// One variant of the program and where its uniforms are.
struct UiProgram {
    GlProgram program;
    int canvasToClip = -1;
    int spriteTexture = -1;
    int textTexture = -1;
};

UiProgram BuildVariant(unsigned steps) {
    const std::string fragment =
        std::string("#version 300 es\n") + "#define SPRITE " + ((steps & SpriteStep) ? "1" : "0") + "\n#define TEXT " +
        ((steps & TextStep) ? "1" : "0") + "\n#define RADIAL " + ((steps & RadialStep) ? "1" : "0") +
        "\n#define ENCODE " + ((steps & EncodeStep) ? "1" : "0") + "\n" + FragmentSource;
    UiProgram variant{BuildGlProgram(VertexSource, fragment.c_str(), "UI")};
    if (variant.program) {
        variant.canvasToClip = glGetUniformLocation(variant.program.Name(), "canvasToClip");
        variant.spriteTexture = glGetUniformLocation(variant.program.Name(), "spriteTexture");
        variant.textTexture = glGetUniformLocation(variant.program.Name(), "textTexture");
    }
    return variant;
}

// The first draw of a variant makes a software renderer compile its code, for the formats and sizes of the
// textures it samples, on the thread that draws: a tenth of a second for text beside icons, which the first frame
// shows. The driver keeps what it compiles in its shader cache on disk, for every context. Drawn once on the
// background context as the renderer is made, that variant compiles beside the scene's set-up, and the first
// frame, which waits for it rather than compile it a second time, finds it there.
class VariantWarmUp {
public:
    // Main thread; nothing to wait for without a background context.
    static std::shared_ptr<VariantWarmUp> Start(unsigned steps, int pageSize) {
        IBackgroundGraphics* background = BackgroundGraphics::Get();
        if (!background) return nullptr;
        auto warmUp = std::make_shared<VariantWarmUp>();
        // Made and deleted here, on the main thread; the job only samples them.
        auto sprite = std::make_shared<Texture>(WhiteSide, WhiteSide, TextureFormat::Rgba8);
        auto page = std::make_shared<Texture>(pageSize, pageSize, TextureFormat::R8);
        // Its end is told when the job goes, also when it is dropped unrun.
        auto end = std::shared_ptr<void>(nullptr, [warmUp](void*) { warmUp->Finish(); });
        background->Post(
            [steps, sprite = sprite->Handle(), page = page->Handle(), end] { DrawOnce(steps, sprite, page); },
            [sprite, page] {});
        return warmUp;
    }

    // Main thread: waits for the draw, for a second at most.
    void Wait() {
        std::unique_lock guard(_lock);
        _finished.wait_for(guard, std::chrono::seconds(1), [this] { return _done; });
    }

private:
    void Finish() {
        std::lock_guard guard(_lock);
        _done = true;
        _finished.notify_all();
    }

    // One batch of the variant, with the textures of an icon (sides not powers of two, as the white one's) and of
    // a text page, on the background context's own window.
    static void DrawOnce(unsigned steps, GLuint sprite, GLuint page) {
        const UiProgram variant = BuildVariant(steps);
        if (!variant.program) return;
        GlBuffer vertices;
        GlBuffer indices;
        const GlVertexArray vertexArray = MakeVertexArray(vertices, indices);
        const std::vector<UiVertex> triangle(3);
        const std::uint32_t corners[] = {0, 1, 2};
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangle.size() * sizeof(UiVertex)), triangle.data(),
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof corners, corners, GL_STREAM_DRAW);
        glUseProgram(variant.program.Name());
        glUniform1i(variant.spriteTexture, 0);
        glUniform1i(variant.textTexture, 1);
        ApplyState(false);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, sprite);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, page);
        glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, 0);
        glBindVertexArray(0);
        glUseProgram(0);
    }

    std::mutex _lock;
    std::condition_variable _finished;
    bool _done = false;
};

bool SameBatches(const std::vector<UiBatch>& a, const std::vector<UiBatch>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const UiBatch& x, const UiBatch& y) {
        return x.sprite == y.sprite && x.textPage == y.textPage && x.firstIndex == y.firstIndex &&
               x.indexCount == y.indexCount && x.radial == y.radial;
    });
}

template <class T> bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// What one canvas draws: its vertices on the GPU and the batches over them, with a copy of what was uploaded
// and the canvas's placement when last seen, so that a rebuild that changes nothing draws no frame.
struct CanvasMesh {
    Ref<Canvas> canvas;
    unsigned long builtVersion = 0;
    GlVertexArray vertexArray;
    GlBuffer vertexBuffer;
    GlBuffer indexBuffer;
    std::vector<UiBatch> batches;
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::optional<Mat4> placement;
};

} // namespace

class UiRenderer::Impl {
public:
    // The white texture's sides are those of the icons, not powers of two (see Draw).
    explicit Impl(Scene& scene) : _scene(scene), _white(WhiteSide, WhiteSide, TextureFormat::Rgba8) {
        const std::vector<std::uint8_t> white(std::size_t{WhiteSide} * WhiteSide * 4, 255);
        _white.Upload(white);
        // The full variant at once, so that a program that cannot be built is told at the start.
        Variant(SpriteStep | TextStep | RadialStep);
        _warmUp = VariantWarmUp::Start(SpriteStep | TextStep, _atlas.PageSize());
    }

    TextAtlas& Atlas() { return _atlas; }

    void Prepare() {
        std::erase_if(_meshes, [](const auto& entry) { return !entry.second.canvas; });
        bool rebuildAll = false;
        for (Canvas* canvas : Canvases()) {
            try {
                canvas->Refresh();
            } catch (...) {
                Log::CurrentException("[UiRenderer] Layout");
            }
            CanvasMesh& mesh = MeshOf(*canvas);
            if (mesh.builtVersion != canvas->GeometryVersion() && !Build(*canvas, mesh)) rebuildAll = true;
            // A canvas drawn where it was before, with the same geometry, shows the same picture.
            const Mat4& placement = canvas->GetTransform().LocalToWorld();
            if (mesh.placement != placement) {
                mesh.placement = placement;
                RequestSceneRedraw();
            }
        }
        if (!rebuildAll) return;
        // The atlas ran out of room: start it again, and every canvas draws its texts into it anew.
        Log::Info("[UiRenderer] The text atlas is full; it starts again");
        _atlas.Clear();
        for (Canvas* canvas : Canvases()) Build(*canvas, MeshOf(*canvas));
    }

    bool DrawsInWorld(const Camera& camera) const {
        const auto canvases = Canvases();
        return std::any_of(canvases.begin(), canvases.end(), [&camera](const Canvas* canvas) {
            return canvas->RenderMode() == CanvasRenderMode::WorldSpace &&
                   InMask(camera.CullingMask(), canvas->Object().Layer());
        });
    }

    void DrawWorld(const Camera& camera) {
        const Rect viewport = camera.PixelRect();
        if (viewport.width <= 0 || viewport.height <= 0) return;
        const Mat4 worldToClip = camera.Projection() * camera.WorldToView();
        bool begun = false;
        for (Canvas* canvas : Sorted(CanvasRenderMode::WorldSpace)) {
            if (!InMask(camera.CullingMask(), canvas->Object().Layer())) continue;
            if (!begun) Begin(true);
            begun = true;
            Draw(MeshOf(*canvas), worldToClip * canvas->GetTransform().LocalToWorld());
        }
        if (begun) End();
    }

    void DrawScreen(int width, int height) {
        const auto canvases = Sorted(CanvasRenderMode::ScreenSpace);
        if (canvases.empty()) return;
        const Mat4 pixelsToClip =
            glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
        Begin(false);
        for (Canvas* canvas : canvases) Draw(MeshOf(*canvas), pixelsToClip * canvas->GetTransform().LocalToWorld());
        End();
    }

private:
    std::vector<Canvas*> Canvases() const {
        auto canvases = _scene.FindObjectsOfType<Canvas>();
        std::erase_if(canvases, [](const Canvas* canvas) {
            return !canvas->IsActiveAndEnabled() || Canvas::Of(canvas->Object()) != canvas;
        });
        return canvases;
    }

    std::vector<Canvas*> Sorted(CanvasRenderMode mode) const {
        auto canvases = Canvases();
        std::erase_if(canvases, [mode](const Canvas* canvas) { return canvas->RenderMode() != mode; });
        std::stable_sort(canvases.begin(), canvases.end(),
                         [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
        return canvases;
    }

    CanvasMesh& MeshOf(Canvas& canvas) {
        auto [entry, added] = _meshes.try_emplace(&canvas);
        if (added || !entry->second.canvas) {
            entry->second = CanvasMesh{};
            entry->second.canvas = std::static_pointer_cast<Canvas>(canvas.shared_from_this());
        }
        return entry->second;
    }

    // False when the atlas was full.
    bool Build(Canvas& canvas, CanvasMesh& mesh) {
        GraphicMeshBuilder builder(_atlas, canvas.PixelsPerUnit(),
                                   canvas.RenderMode() == CanvasRenderMode::ScreenSpace);
        for (Graphic* graphic : canvas.Graphics()) {
            if (graphic->Depth() < 0 || graphic->Placement().alpha <= 0) continue;
            builder.Begin(*graphic);
            try {
                graphic->Populate(builder);
            } catch (...) {
                Log::CurrentException("[UiRenderer] " + graphic->TypeName());
            }
        }
        builder.Finish();
        mesh.builtVersion = canvas.GeometryVersion();
        // Moves of hidden graphics, or layouts that put everything back where it was, leave the geometry as
        // it was: the picture on screen stands.
        const bool same = mesh.vertexArray && SameBatches(mesh.batches, builder.Batches()) &&
                          SameBytes(mesh.vertices, builder.Vertices()) && SameBytes(mesh.indices, builder.Indices());
        if (!same) {
            mesh.batches = builder.Batches();
            mesh.vertices = builder.Vertices();
            mesh.indices = builder.Indices();
            Upload(mesh, builder);
            RequestSceneRedraw();
        }
        return !builder.AtlasFull();
    }

    static void Upload(CanvasMesh& mesh, const GraphicMeshBuilder& builder) {
        if (!mesh.vertexArray) mesh.vertexArray = MakeVertexArray(mesh.vertexBuffer, mesh.indexBuffer);
        glBindVertexArray(mesh.vertexArray.Name());
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer.Name());
        const auto& vertices = builder.Vertices();
        const auto& indices = builder.Indices();
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)), vertices.data(),
                     GL_DYNAMIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_DYNAMIC_DRAW);
        glBindVertexArray(0);
    }

    // Built on first use; an empty program when it does not build.
    const UiProgram& Variant(unsigned steps) {
        std::optional<UiProgram>& variant = _variants[steps];
        if (!variant) variant = BuildVariant(steps);
        return *variant;
    }

    void Begin(bool depthTested) {
        _encode = RenderSettings::GetColourSpace() == ColourSpace::Linear;
        _used = nullptr;
        if (_warmUp) {
            _warmUp->Wait();
            _warmUp.reset();
        }
        ApplyState(depthTested);
    }

    static void End() {
        glDepthMask(GL_TRUE);
        glEnable(GL_DEPTH_TEST);
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(0);
        glUseProgram(0);
    }

    void Draw(const CanvasMesh& mesh, const Mat4& canvasToClip) {
        if (mesh.batches.empty()) return;
        glBindVertexArray(mesh.vertexArray.Name());
        for (const UiBatch& batch : mesh.batches) {
            if (batch.indexCount == 0) continue;
            const bool hasSprite = batch.sprite && batch.sprite->Valid();
            const bool hasPage = batch.textPage && batch.textPage->Valid();
            // Text alone samples the white texture as its sprite: a software renderer compiles code for each
            // variant and the sizes of the textures it samples, and text then shares the code of text beside
            // icons, which every screen shows, rather than making the first frame wait for code of its own.
            const bool sampleSprite = hasSprite || hasPage;
            const UiProgram& program = Variant((sampleSprite ? SpriteStep : 0u) | (hasPage ? TextStep : 0u) |
                                               (batch.radial ? RadialStep : 0u) | (_encode ? EncodeStep : 0u));
            if (!program.program) continue;
            if (&program != _used || _usedMatrix != canvasToClip) {
                if (&program != _used) {
                    glUseProgram(program.program.Name());
                    glUniform1i(program.spriteTexture, 0);
                    glUniform1i(program.textTexture, 1);
                }
                glUniformMatrix4fv(program.canvasToClip, 1, GL_FALSE, glm::value_ptr(canvasToClip));
                _used = &program;
                _usedMatrix = canvasToClip;
            }
            const Texture* sprite = hasSprite ? batch.sprite.get() : &_white;
            const Texture* page = hasPage ? batch.textPage.get() : &_white;
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, sprite->Handle());
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, page->Handle());
            glDrawElements(
                GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes buffer offsets as pointers
                reinterpret_cast<const void*>(static_cast<std::size_t>(batch.firstIndex) * sizeof(std::uint32_t)));
            ++UiStatistics::Get().drawCalls;
            UiStatistics::Get().pixelsCovered += batch.area;
        }
    }

    Scene& _scene;
    std::array<std::optional<UiProgram>, VariantCount> _variants;
    std::shared_ptr<VariantWarmUp> _warmUp; // until the first draw
    // Within one Begin and End: whether the output is encoded, and the variant in use with its matrix.
    bool _encode = false;
    const UiProgram* _used = nullptr;
    Mat4 _usedMatrix{1};
    Texture _white;
    TextAtlas _atlas;
    std::map<const Canvas*, CanvasMesh> _meshes;
};

UiRenderer::UiRenderer(Scene& scene, SceneRenderer& renderer)
    : _renderer(renderer), _impl(std::make_unique<Impl>(scene)) {
    _renderer.AddOverlay(*this);
}

UiRenderer::~UiRenderer() { _renderer.RemoveOverlay(*this); }

void UiRenderer::Prepare(int /*width*/, int /*height*/) { _impl->Prepare(); }
void UiRenderer::DrawAfterCamera(const Camera& camera) { _impl->DrawWorld(camera); }
bool UiRenderer::TestsDepth(const Camera& camera) const { return _impl->DrawsInWorld(camera); }
void UiRenderer::DrawOverCameras(int width, int height) { _impl->DrawScreen(width, height); }
TextAtlas& UiRenderer::Atlas() { return _impl->Atlas(); }

} // namespace Platform
