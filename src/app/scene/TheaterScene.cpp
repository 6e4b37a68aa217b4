#include "app/scene/TheaterScene.h"

#include "core/models/CameraModel.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Shader.h"
#include "platform/video/VideoDecoder.h"
#include "platform/video/VideoMeshBinding.h"
#include "playback/PhotoPlayer.h"
#include "playback/PlaybackSync.h"
#include "playback/Theater.h"
#include "playback/TheaterMediator.h"
#include "playback/VideoAudioPlayer.h"
#include "viewing/display/CurvedMeshGenerator.h"
#include "viewing/display/DisplayConfigurator.h"
#include "viewing/display/ImageDisplay.h"
#include "viewing/display/MediaSurface.h"
#include "viewing/display/PanoramaMesh.h"

#include <memory>
#include <string>

namespace App {
namespace {

using MultiMediaPlayer::PhotoPlayer;
using MultiMediaPlayer::PlaybackSync;
using MultiMediaPlayer::VideoAudioPlayer;

// Far enough that the VR interface, about 2 m away, stands inside it, and well within the far clip.
constexpr float PanoramaRadius = 50;
// The screens' places in VR, where the viewer stands at the curved screen's centre.
constexpr float FlatScreenDistance = 12;

struct Players {
    std::shared_ptr<VideoAudioPlayer> video;
    std::shared_ptr<Platform::VideoMeshBinding> binding;
    std::shared_ptr<PhotoPlayer> photo;
};

std::shared_ptr<Platform::Material> SurfaceMaterial(const std::string& name, DisplayType type) {
    auto material = std::make_shared<Platform::Material>(Platform::Shader::Find("MediaSurface"));
    material->SetName(name);
    if (type == DisplayType::D180 || type == DisplayType::D360) {
        material->EnableKeyword("EQUIRECTANGULAR");
        // Seen from inside the sphere.
        material->SetCulling(Platform::CullMode::Off);
    }
    // The whole panorama's box closes around the viewer.
    if (type == DisplayType::D360) material->SetDepth(Platform::DepthRole::Backdrop);
    // A half panorama's coordinates span 0.25 to 0.75 of a turn; with the surface's doubled scale this shift
    // lays them over the whole picture.
    if (type == DisplayType::D180)
        material->SetTextureOffset(Platform::Shader::PropertyToId("_MainTex"), {-0.5f, 0.0f});
    return material;
}

// An inactive object whose pose the display takes for one display type.
DisplayTypeConfig Template(Platform::Scene& scene, Platform::GameObject& templates, DisplayType type,
                           Platform::Vec3 position, std::shared_ptr<Platform::Mesh> mesh) {
    const std::string name(EnumName(type));
    auto pose = scene.CreateObject("Display Template " + name, &templates);
    pose->GetTransform().SetLocalPosition(position);
    return {type, pose, std::move(mesh), SurfaceMaterial("Display " + name, type)};
}

Players AddTheater(Platform::Scene& scene, const Platform::Ref<Platform::MeshRenderer>& display) {
    auto root = scene.CreateObject("Theater");
    auto videoObject = scene.CreateObject("Video Player", root.get());
    auto video = videoObject->AddComponent<VideoAudioPlayer>();
    video->player = std::make_shared<Platform::VideoDecoder>();
    // On the player's object, so that switching it off for a photo also stops the binding.
    auto binding = videoObject->AddComponent<Platform::VideoMeshBinding>();
    binding->SetDecoder(video->player);
    binding->SetRenderer(display);
    video->meshBinding = binding;

    auto audio = scene.CreateObject("Audio Player", root.get())->AddComponent<VideoAudioPlayer>();
    audio->player =
        std::make_shared<Platform::VideoDecoder>(Platform::VideoDecoderSettings{Platform::DecoderRole::SoundOnly});
    auto sync = scene.CreateObject("Audio Sync", root.get())->AddComponent<PlaybackSync>();
    sync->videoPlayer = video;
    sync->audioPlayer = audio;
    // The separate sound track is the medium's sound: it is heard, muted only around its corrections.
    sync->_muteSlaves = false;
    sync->SetEnabled(false);
    video->audioPlaybackSync = sync;

    auto photo = scene.CreateObject("Photo Player", root.get())->AddComponent<PhotoPlayer>();
    auto theater = root->AddComponent<Theater>();
    theater->videoPlayer = video;
    theater->audioPlayer = audio;
    theater->photoPlayer = photo;
    root->AddComponent<TheaterMediator>()->theater = theater;
    video->ListenToDecoder();
    audio->ListenToDecoder();
    return {video, binding, photo};
}

// The object that turns the display with a drag, when the camera rig has made one; the surface goes under it.
Platform::GameObject* DisplayHolder(const Platform::Scene& scene) {
    for (const auto& root : scene.Roots())
        if (root->Name() == TheaterScene::DisplayHolderName) return root.get();
    return nullptr;
}

} // namespace

void TheaterScene::Build(Platform::Scene& scene) {
    auto displayObject = scene.CreateObject("Display Surface", DisplayHolder(scene));
    auto renderer = displayObject->AddComponent<Platform::MeshRenderer>();
    auto collider = displayObject->AddComponent<Platform::MeshCollider>();
    auto surface = displayObject->AddComponent<MediaSurface>();
    surface->targetRenderer = renderer;
    auto generator = displayObject->AddComponent<CurvedMeshGenerator>();
    generator->meshFilter = renderer;
    generator->meshCollider = collider;

    const Players players = AddTheater(scene, renderer);

    auto templates = scene.CreateObject("Display Templates");
    templates->SetActive(false);
    auto configurator = scene.CreateObject("Display Configurator")->AddComponent<DisplayConfigurator>();
    configurator->displayConfigs = {
        Template(scene, *templates, DisplayType::None, {0, 0, FlatScreenDistance}, nullptr),
        Template(scene, *templates, DisplayType::Flat, {0, 0, FlatScreenDistance}, nullptr),
        Template(scene, *templates, DisplayType::Curved, {0, 0, DisplayConfigurator::CURVED_MESH_RADIUS}, nullptr),
        Template(scene, *templates, DisplayType::D180, {0, 0, 0},
                 PanoramaMesh::Build(PanoramaCoverage::Front, PanoramaRadius)),
        Template(scene, *templates, DisplayType::D360, {0, 0, 0}, PanoramaMesh::BuildBox(PanoramaRadius)),
    };
    configurator->displayConfigs.back().colliderMesh = PanoramaMesh::Build(PanoramaCoverage::Full, PanoramaRadius);
    // The surfaces' programs compile beside the rest of the start, for a video that opens, the whole panorama's
    // first: the app is most often opened with one.
    for (auto config = configurator->displayConfigs.rbegin(); config != configurator->displayConfigs.rend(); ++config) {
        if (!config->displayMaterial) continue;
        Platform::Material opening(*config->displayMaterial);
        players.binding->ShowOpening(opening);
        Platform::SceneRenderer::WarmUp(opening);
    }
    // The None type shows nothing.
    configurator->displayConfigs.front().displayMaterial = nullptr;
    configurator->displayMeshTransform = displayObject;
    configurator->meshFilter = renderer;
    configurator->meshBinding = players.binding;
    configurator->mediaSurface = surface;
    configurator->curvedMeshGenerator = generator;
    if (Platform::GameObject* camera = scene.FindWithTag(Platform::Camera::MainCameraTag)) {
        if (auto view = camera->GetComponentShared<Platform::Camera>()) {
            configurator->displayCamera = view;
            // The phone-mode camera starts at the field of view the screen's fit is computed for.
            view->SetFieldOfView(Vesk::Models::CameraModel::FovDefault);
        }
    }

    auto imageDisplay = displayObject->AddComponent<Vesk::Views::Player::ImageDisplay>();
    imageDisplay->photoPlayer = players.photo;
    imageDisplay->mediaSurface = surface;
}

} // namespace App
