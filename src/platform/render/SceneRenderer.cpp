#include "platform/render/SceneRenderer.h"

#include "platform/render/BackgroundGraphics.h"
#include "platform/render/Camera.h"
#include "platform/render/Gl.h"
#include "platform/render/GraphicsLimits.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ShaderInterface.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <mutex>
#include <utility>

namespace Platform {
namespace {

constexpr std::uint8_t White[] = {255, 255, 255, 255};

// The depth buffer shares its words with the stencil, which nothing draws with: clearing both together lets a
// renderer fill the words outright, where clearing the depth alone makes a software one read each word to keep
// its stencil byte.
constexpr GLbitfield DepthBuffer = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;

bool InMask(std::uint32_t mask, int layer) { return layer >= 0 && layer < 32 && ((mask >> layer) & 1u); }

// Whether the camera stands inside the backdrop drawn by this renderer: within the middle half of its mesh's
// bounds (each side halved about the centre), which a closed convex surface such as a box or a sphere encloses.
bool Encloses(const MeshRenderer& backdrop, Vec3 cameraPosition) {
    const Bounds& bounds = backdrop.GetMesh()->GetBounds();
    const Vec3 local = backdrop.GetTransform().InverseTransformPoint(cameraPosition);
    const Vec3 quarter = bounds.Size() * 0.25f;
    return Bounds{bounds.min + quarter, bounds.max - quarter}.Contains(local);
}

bool IsBackdrop(const MeshRenderer* renderer) { return renderer->DrawnMaterial()->Depth() == DepthRole::Backdrop; }

void ApplyRenderState(CullMode culling, DepthRole depth) {
    switch (culling) {
    case CullMode::Back:
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        break;
    case CullMode::Front:
        glEnable(GL_CULL_FACE);
        glCullFace(GL_FRONT);
        break;
    case CullMode::Off: glDisable(GL_CULL_FACE); break;
    }
    // The scene's surfaces are opaque: the UI, drawn after them, blends on its own.
    glDisable(GL_BLEND);
    // A backdrop, behind everything, neither tests depth nor leaves any: a software renderer then spares the
    // depth buffer's reads and writes for every pixel it covers.
    const bool backdrop = depth == DepthRole::Backdrop;
    glDepthMask(backdrop ? GL_FALSE : GL_TRUE);
    if (backdrop)
        glDisable(GL_DEPTH_TEST);
    else
        glEnable(GL_DEPTH_TEST);
}

// A variant of a shader's program: the keywords it was built with, as Shader::Program picks them.
using VariantKey = std::pair<const Shader*, std::set<std::string, std::less<>>>;

VariantKey KeyOf(const Material& material) {
    const Shader* shader = material.GetShader().get();
    VariantKey key{shader, {}};
    for (const auto& keyword : material.EnabledKeywords())
        if (shader->Keywords().contains(keyword)) key.second.insert(keyword);
    return key;
}

// A warm-up draw, until it has drawn and told the main thread, or until the first frame that draws its variant
// has waited for it, if that comes first.
class WarmUpDraw {
public:
    // Any thread.
    void Finish() {
        std::lock_guard guard(_lock);
        _done = true;
        _finished.notify_all();
    }

    void Wait() {
        std::unique_lock guard(_lock);
        _finished.wait_for(guard, std::chrono::seconds(1), [this] { return _done; });
    }

private:
    std::mutex _lock;
    std::condition_variable _finished;
    bool _done = false;
};

// Main thread only.
std::map<VariantKey, std::shared_ptr<WarmUpDraw>>& WarmUps() {
    static std::map<VariantKey, std::shared_ptr<WarmUpDraw>> warmUps;
    return warmUps;
}

void SetVector(int location, int components, Vec4 value) {
    switch (components) {
    case 1: glUniform1f(location, value.x); break;
    case 2: glUniform2f(location, value.x, value.y); break;
    case 3: glUniform3f(location, value.x, value.y, value.z); break;
    default: glUniform4f(location, value.x, value.y, value.z, value.w); break;
    }
}

} // namespace

class SceneRenderer::Frame {
public:
    explicit Frame(Scene& scene) : _scene(scene), _white(1, 1, TextureFormat::Rgba8) { _white.Upload(White); }

    void SetSize(int width, int height) {
        if (width == _width && height == _height) return;
        _width = width;
        _height = height;
        _sizeChanged = true;
        Camera::SetTargetSize(width, height);
    }

    void AddOverlay(IRenderOverlay& overlay) { _overlays.push_back(&overlay); }
    void RemoveOverlay(IRenderOverlay& overlay) { std::erase(_overlays, &overlay); }

    bool DrawIfChanged() {
        if (_width > 0 && _height > 0)
            for (IRenderOverlay* overlay : _overlays) overlay->Prepare(_width, _height);
        const bool requested = _scene.TakeRedrawRequest();
        if (!requested && !_sizeChanged) return false;
        _sizeChanged = false;
        if (_width <= 0 || _height <= 0) return false;
        Camera::SetTargetSize(_width, _height);
        Draw();
        return true;
    }

private:
    void Draw() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glFrontFace(GL_CW); // the scene's frame is left-handed, so fronts run clockwise on the screen
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_SCISSOR_TEST);
        auto cameras = _scene.FindObjectsOfType<Camera>();
        std::erase_if(cameras, [](const Camera* camera) { return !camera->IsActiveAndEnabled(); });
        std::stable_sort(cameras.begin(), cameras.end(),
                         [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
        if (cameras.empty()) {
            // Nothing looks at the scene: black, rather than whatever the buffer held.
            glViewport(0, 0, _width, _height);
            glScissor(0, 0, _width, _height);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT | DepthBuffer);
        }
        auto renderers = _scene.FindObjectsOfType<MeshRenderer>();
        std::erase_if(renderers, [](const MeshRenderer* renderer) {
            return !renderer->IsActiveAndEnabled() || !renderer->GetMesh() || !renderer->DrawnMaterial();
        });
        std::stable_partition(renderers.begin(), renderers.end(), IsBackdrop);
        for (auto camera = cameras.begin(); camera != cameras.end(); ++camera) {
            // A camera that clears nothing draws over the depth the one before it left.
            const bool depthKept = std::any_of(camera + 1, cameras.end(), [&](const Camera* later) {
                return later->Clear() == CameraClear::Nothing && TestsDepth(*later, renderers);
            });
            DrawCamera(**camera, renderers, depthKept);
            for (IRenderOverlay* overlay : _overlays) overlay->DrawAfterCamera(**camera);
        }
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, _width, _height);
        for (IRenderOverlay* overlay : _overlays) overlay->DrawOverCameras(_width, _height);
        glDepthMask(GL_TRUE);
        glBindVertexArray(0);
        glUseProgram(0);
    }

    // Whether anything the camera draws tests depth: a mesh of the scene, or an overlay.
    bool TestsDepth(const Camera& camera, const std::vector<MeshRenderer*>& renderers) const {
        return std::any_of(renderers.begin(), renderers.end(),
                           [&camera](const MeshRenderer* renderer) {
                               return InMask(camera.CullingMask(), renderer->Layer()) && !IsBackdrop(renderer);
                           }) ||
               std::any_of(_overlays.begin(), _overlays.end(),
                           [&camera](const IRenderOverlay* overlay) { return overlay->TestsDepth(camera); });
    }

    void DrawCamera(const Camera& camera, const std::vector<MeshRenderer*>& renderers, bool depthKept) {
        const Rect rect = camera.PixelRect();
        const int x = static_cast<int>(std::lround(rect.x)), y = static_cast<int>(std::lround(rect.y));
        const int width = static_cast<int>(std::lround(rect.width)),
                  height = static_cast<int>(std::lround(rect.height));
        if (width <= 0 || height <= 0) return;
        glViewport(x, y, width, height);
        glScissor(x, y, width, height);
        std::vector<MeshRenderer*> seen;
        std::copy_if(
            renderers.begin(), renderers.end(), std::back_inserter(seen),
            [&camera](const MeshRenderer* renderer) { return InMask(camera.CullingMask(), renderer->Layer()); });
        // Clearing costs a software renderer a pass over every pixel, so neither buffer is cleared when nothing
        // would show what it held: the colour behind a backdrop around the camera, which is drawn first, or the
        // depth when nothing drawn tests it.
        MeshRenderer* cover = nullptr;
        if (camera.Clear() == CameraClear::Colour) {
            const Vec3 position = glm::inverse(camera.WorldToView())[3];
            const auto found = std::find_if(seen.begin(), seen.end(), [position](const MeshRenderer* renderer) {
                return IsBackdrop(renderer) && Encloses(*renderer, position);
            });
            if (found != seen.end()) cover = *found;
        }
        if (camera.Clear() != CameraClear::Nothing) {
            GLbitfield mask = depthKept || TestsDepth(camera, renderers) ? DepthBuffer : 0;
            if (camera.Clear() == CameraClear::Colour && !cover) mask |= GL_COLOR_BUFFER_BIT;
            ClearBuffers(camera, mask);
        }
        const Mat4 worldToClip = camera.Projection() * camera.WorldToView();
        // A cover that cannot be drawn leaves the colour to be cleared after all.
        if (cover && !DrawRenderer(*cover, worldToClip, camera.Eye())) ClearBuffers(camera, GL_COLOR_BUFFER_BIT);
        for (MeshRenderer* renderer : seen)
            if (renderer != cover) DrawRenderer(*renderer, worldToClip, camera.Eye());
        glEnable(GL_DEPTH_TEST);
    }

    static void ClearBuffers(const Camera& camera, GLbitfield mask) {
        if (!mask) return;
        const Colour colour = camera.ClearColour();
        glClearColor(colour.x, colour.y, colour.z, colour.w);
        glDepthMask(GL_TRUE);
        glClear(mask);
    }

    // False when it could not be drawn.
    bool DrawRenderer(MeshRenderer& renderer, const Mat4& worldToClip, ViewEye eye) {
        const Material& material = *renderer.DrawnMaterial();
        const auto& shader = material.GetShader();
        if (!shader) return false;
        if (auto& warmUps = WarmUps(); !warmUps.empty()) {
            if (const auto found = warmUps.find(KeyOf(material)); found != warmUps.end()) {
                found->second->Wait();
                warmUps.erase(found);
            }
        }
        const ShaderProgram* program = shader->Program(material.EnabledKeywords());
        if (!program || !renderer.GetMesh()->Bind()) return false;
        glUseProgram(program->program.Name());
        if (!BindProperties(material, *shader, *program)) return false;
        const Mat4& objectToWorld = renderer.GetTransform().LocalToWorld();
        const Mat4 objectToClip = worldToClip * objectToWorld;
        glUniformMatrix4fv(program->objectToClip, 1, GL_FALSE, glm::value_ptr(objectToClip));
        glUniformMatrix4fv(program->objectToWorld, 1, GL_FALSE, glm::value_ptr(objectToWorld));
        glUniform1f(program->viewEye, eye == ViewEye::Right ? 1.0f : 0.0f);
        ApplyRenderState(material.Culling(), material.Depth());
        glDrawElements(GL_TRIANGLES, renderer.GetMesh()->IndexCount(), GL_UNSIGNED_INT, nullptr);
        return true;
    }

    // False when a texture it samples cannot be drawn.
    bool BindProperties(const Material& material, const Shader& shader, const ShaderProgram& program) {
        const auto& properties = shader.Properties();
        int unit = 0;
        for (size_t i = 0; i < properties.size(); ++i) {
            const ShaderProperty& property = properties[i];
            const int location = program.propertyLocations[i];
            if (property.type != ShaderPropertyType::Texture) {
                if (location >= 0) SetVector(location, property.components, material.GetVector(property.id));
                continue;
            }
            if (location < 0 || unit >= GraphicsLimits::Get().maxTextureUnits) continue;
            const auto texture = material.GetTexture(property.id);
            if (texture && !texture->Valid()) return false;
            glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
            glBindTexture(GL_TEXTURE_2D, texture ? texture->Handle() : _white.Handle());
            glUniform1i(location, unit++);
            if (program.scaleOffsetLocations[i] >= 0)
                glUniform4fv(program.scaleOffsetLocations[i], 1, glm::value_ptr(material.GetScaleOffset(property.id)));
        }
        glActiveTexture(GL_TEXTURE0);
        return true;
    }

    Scene& _scene;
    Texture _white; // what an unset texture property samples
    std::vector<IRenderOverlay*> _overlays;
    int _width = 0;
    int _height = 0;
    bool _sizeChanged = false;
};

SceneRenderer::SceneRenderer(Scene& scene) {
    GraphicsLimits::Get();
    _frame = std::make_unique<Frame>(scene);
}

SceneRenderer::~SceneRenderer() { Shader::ReleaseFoundPrograms(); }

void SceneRenderer::SetFramebufferSize(int width, int height) { _frame->SetSize(width, height); }
bool SceneRenderer::DrawIfChanged() { return _frame->DrawIfChanged(); }

void SceneRenderer::WarmUp(const Material& material) {
    IBackgroundGraphics* compiler = BackgroundGraphics::Compiler();
    const auto& shader = material.GetShader();
    if (!compiler || !shader) return;
    VariantKey key = KeyOf(material);
    auto& pending = WarmUps()[key];
    if (pending) return; // already under way
    pending = std::make_shared<WarmUpDraw>();
    // The textures are sampled there, and made and deleted here, on the main thread.
    std::vector<std::shared_ptr<Texture>> textures;
    for (const ShaderProperty& property : shader->Properties())
        if (property.type == ShaderPropertyType::Texture) textures.push_back(material.GetTexture(property.id));
    auto white = std::make_shared<Texture>(1, 1, TextureFormat::Rgba8);
    white->Upload(White);
    std::vector<GLuint> handles;
    handles.reserve(textures.size());
    for (const auto& texture : textures)
        handles.push_back(texture && texture->Valid() ? texture->Handle() : white->Handle());
    // Its end is told when the job goes, also when it is dropped unrun.
    auto end = std::shared_ptr<void>(nullptr, [draw = pending](void*) { draw->Finish(); });
    compiler->Post(
        [shader = shader.get(), keywords = std::vector<std::string>(key.second.begin(), key.second.end()), handles,
         culling = material.Culling(), depth = material.Depth(), end] {
            const auto program = shader->BuildVariant(keywords);
            if (!program) return;
            GLuint names[4] = {};
            glGenVertexArrays(1, names);
            glGenBuffers(3, names + 1);
            glBindVertexArray(names[0]);
            const Vec3 positions[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
            const Vec2 uvs[3] = {{0, 0}, {1, 0}, {0, 1}};
            const std::uint32_t indices[3] = {0, 1, 2};
            glBindBuffer(GL_ARRAY_BUFFER, names[1]);
            glBufferData(GL_ARRAY_BUFFER, sizeof positions, positions, GL_STATIC_DRAW);
            glEnableVertexAttribArray(ShaderInterface::PositionSlot);
            glVertexAttribPointer(ShaderInterface::PositionSlot, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), nullptr);
            glBindBuffer(GL_ARRAY_BUFFER, names[2]);
            glBufferData(GL_ARRAY_BUFFER, sizeof uvs, uvs, GL_STATIC_DRAW);
            glEnableVertexAttribArray(ShaderInterface::UvSlot);
            glVertexAttribPointer(ShaderInterface::UvSlot, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), nullptr);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, names[3]);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STATIC_DRAW);
            glUseProgram(program->program.Name());
            int unit = 0;
            size_t texture = 0;
            for (size_t i = 0; i < shader->Properties().size(); ++i) {
                if (shader->Properties()[i].type != ShaderPropertyType::Texture) continue;
                const GLuint handle = handles[texture++];
                const int location = program->propertyLocations[i];
                if (location < 0) continue;
                glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
                glBindTexture(GL_TEXTURE_2D, handle);
                glUniform1i(location, unit++);
            }
            // As a frame draws it.
            glFrontFace(GL_CW);
            glDepthFunc(GL_LEQUAL);
            glEnable(GL_SCISSOR_TEST);
            ApplyRenderState(culling, depth);
            glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
            for (int used = unit - 1; used >= 0; --used) {
                glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + used));
                glBindTexture(GL_TEXTURE_2D, 0);
            }
            glBindVertexArray(0);
            glUseProgram(0);
            glDeleteBuffers(3, names + 1);
            glDeleteVertexArrays(1, names);
        },
        // Once drawn, nothing waits for it: the frames look for none while no warm-up is under way.
        [shader, textures = std::move(textures), white, key = std::move(key), draw = pending] {
            auto& warmUps = WarmUps();
            if (const auto found = warmUps.find(key); found != warmUps.end() && found->second == draw)
                warmUps.erase(found);
        });
}

void SceneRenderer::AddOverlay(IRenderOverlay& overlay) { _frame->AddOverlay(overlay); }
void SceneRenderer::RemoveOverlay(IRenderOverlay& overlay) { _frame->RemoveOverlay(overlay); }

} // namespace Platform
