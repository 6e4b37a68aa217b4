#pragma once

#include "platform/render/SceneRenderer.h"
#include "platform/xr/ViewerSession.h"
#include "platform/xr/XrLoader.h"

#include <memory>

namespace Platform {

// The loader of a phone viewer: split-screen stereo through the lenses on this renderer, with head tracking
// from the current Input. It cannot run without an Input. Main thread; it must go before the renderer.
class ViewerLoader final : public XrLoader {
public:
    explicit ViewerLoader(SceneRenderer& renderer) : _renderer(renderer) {}

    std::string Name() const override { return "Phone viewer"; }
    bool Initialize() override;
    void Start() override;
    void Stop() override;
    void Deinitialize() override { _session.reset(); }

    ViewerSession* Session() const { return _session.get(); }

private:
    SceneRenderer& _renderer;
    std::unique_ptr<ViewerSession> _session;
};

} // namespace Platform
