#include "platform/render/SceneRenderer.h"

#include "platform/render/Camera.h"
#include "platform/render/Gl.h"
#include "platform/render/GraphicsLimits.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

namespace Platform {
namespace {

constexpr std::uint8_t White[] = {255, 255, 255, 255};

// The depth buffer shares its words with the stencil, which nothing draws with: clearing both together lets a
// renderer fill the words outright, where clearing the depth alone makes a software one read each word to keep
// its stencil byte.
constexpr GLbitfield DepthBuffer = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;

bool InMask(std::uint32_t mask, int layer) { return layer >= 0 && layer < 32 && ((mask >> layer) & 1u); }

void ApplyRenderState(const Material& material) {
    switch (material.Culling()) {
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
    glDepthMask(GL_TRUE);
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
        for (const Camera* camera : cameras) {
            DrawCamera(*camera, renderers);
            for (IRenderOverlay* overlay : _overlays) overlay->DrawAfterCamera(*camera);
        }
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, _width, _height);
        for (IRenderOverlay* overlay : _overlays) overlay->DrawOverCameras(_width, _height);
        glDepthMask(GL_TRUE);
        glBindVertexArray(0);
        glUseProgram(0);
    }

    void DrawCamera(const Camera& camera, const std::vector<MeshRenderer*>& renderers) {
        const Rect rect = camera.PixelRect();
        const int x = static_cast<int>(std::lround(rect.x)), y = static_cast<int>(std::lround(rect.y));
        const int width = static_cast<int>(std::lround(rect.width)),
                  height = static_cast<int>(std::lround(rect.height));
        if (width <= 0 || height <= 0) return;
        glViewport(x, y, width, height);
        glScissor(x, y, width, height);
        if (camera.Clear() != CameraClear::Nothing) {
            glDepthMask(GL_TRUE);
            GLbitfield mask = DepthBuffer;
            if (camera.Clear() == CameraClear::Colour) {
                const Colour colour = camera.ClearColour();
                glClearColor(colour.x, colour.y, colour.z, colour.w);
                mask |= GL_COLOR_BUFFER_BIT;
            }
            glClear(mask);
        }
        const Mat4 worldToClip = camera.Projection() * camera.WorldToView();
        for (MeshRenderer* renderer : renderers)
            if (InMask(camera.CullingMask(), renderer->Layer())) DrawRenderer(*renderer, worldToClip, camera.Eye());
    }

    void DrawRenderer(MeshRenderer& renderer, const Mat4& worldToClip, ViewEye eye) {
        const Material& material = *renderer.DrawnMaterial();
        const auto& shader = material.GetShader();
        if (!shader) return;
        const ShaderProgram* program = shader->Program(material.EnabledKeywords());
        if (!program || !renderer.GetMesh()->Bind()) return;
        glUseProgram(program->program.Name());
        if (!BindProperties(material, *shader, *program)) return;
        const Mat4& objectToWorld = renderer.GetTransform().LocalToWorld();
        const Mat4 objectToClip = worldToClip * objectToWorld;
        glUniformMatrix4fv(program->objectToClip, 1, GL_FALSE, glm::value_ptr(objectToClip));
        glUniformMatrix4fv(program->objectToWorld, 1, GL_FALSE, glm::value_ptr(objectToWorld));
        glUniform1f(program->viewEye, eye == ViewEye::Right ? 1.0f : 0.0f);
        ApplyRenderState(material);
        glDrawElements(GL_TRIANGLES, renderer.GetMesh()->IndexCount(), GL_UNSIGNED_INT, nullptr);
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

void SceneRenderer::AddOverlay(IRenderOverlay& overlay) { _frame->AddOverlay(overlay); }
void SceneRenderer::RemoveOverlay(IRenderOverlay& overlay) { _frame->RemoveOverlay(overlay); }

} // namespace Platform
