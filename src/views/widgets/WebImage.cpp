#include "views/widgets/WebImage.h"

#include "core/utils/FileCacher.h"
#include "platform/base/Log.h"
#include "platform/net/Uri.h"
#include "platform/scene/GameObject.h"

WebImage::WebImage(Parts parts)
    : targetImage(std::move(parts.targetImage)), aspectRatioFitter(std::move(parts.aspectRatioFitter)) {}

void WebImage::SetUrl(std::optional<std::string> address) {
    if (address == url) return;
    url = std::move(address);
    UpdateContent();
}

void WebImage::UpdateContent() {
    if (!url || url->empty()) return;
    if (!Object().ActiveInHierarchy()) {
        _pending = true;
        return;
    }
    StartLoad(Revalidation::Ask);
}

void WebImage::StartLoad(Revalidation revalidation) {
    _pending = false;
    if (Platform::Image* image = targetImage.Get(); image && revalidation == Revalidation::Ask)
        image->SetEnabled(false);
    StopAllRoutines();
    _loadInFlight = true;
    _loading = StartRoutine(LoadImage(*url, revalidation)); // NOLINT(bugprone-unchecked-optional-access): callers check
}

void WebImage::OnEnable() {
    if (_pending && url && !url->empty()) StartLoad(Revalidation::Ask);
}

void WebImage::OnDisable() {
    // The scene stops this component's routines with it; the address is loaded again when it comes back.
    if (_loadInFlight) _pending = true;
    _loadInFlight = false;
}

void WebImage::LateUpdate() {
    Platform::Image* image = targetImage.Get();
    if (!image || !image->IsActiveAndEnabled() || _loadInFlight) return;
    if (!_letGo && sprite.texture && image->Culled())
        LetGoOfPicture();
    else if (_letGo && !image->Culled() && url && !url->empty())
        StartLoad(Revalidation::UseCopy);
}

Platform::Task<> WebImage::LoadImage(std::string address, Revalidation revalidation) {
    auto load = FileCacher::Load(address, revalidation == Revalidation::Ask);
    co_await load;
    _loadInFlight = false;
    const std::shared_ptr<FileCacher>& cacher = load.Cacher();
    if (!cacher) {
        _letGo = false;
        Platform::Log::Error("FileCacher was null after loading from {}", Platform::Uri::ForLog(address));
        co_return;
    }
    auto texture = !cacher->Error().value_or(std::string()).empty() ? nullptr : cacher->Texture();
    // A texture that could not be made leaves its reason in the same place as a failed load.
    if (!texture) {
        // A copy that could not be read back is not tried again each frame; the image stays clear.
        _letGo = false;
        Platform::Log::Error("Failed to load image from {}: {}", Platform::Uri::ForLog(address),
                             cacher->Error().value_or("no picture"));
        co_return;
    }
    if (texture->Width() == 8 && texture->Height() == 8)
        Platform::Log::Error("wrong texture! : {}, {}, {}", texture->Width(), texture->Height(),
                             Platform::Uri::ForLog(address));
    const float width = static_cast<float>(texture->Width()), height = static_cast<float>(texture->Height());
    Show(Platform::Sprite{std::move(texture), {0, 0, width, height}});
    if (Platform::AspectRatioFitter* fitter = aspectRatioFitter.Get()) fitter->SetRatio(width / height);
}

void WebImage::Show(Platform::Sprite picture) {
    sprite = std::move(picture);
    _everShown = true;
    Platform::Image* image = targetImage.Get();
    if (!image) return;
    if (_colourHidden) image->SetColour(_shownColour);
    _colourHidden = false;
    _letGo = false;
    image->SetSprite(sprite);
    image->SetEnabled(true);
}

void WebImage::LetGoOfPicture() {
    Platform::Image* image = targetImage.Get();
    _shownColour = image->GetColour();
    // Kept enabled, but clear, so that the canvas goes on telling whether it is in view.
    image->SetColour({_shownColour.x, _shownColour.y, _shownColour.z, 0});
    _colourHidden = true;
    image->SetSprite({});
    sprite = {};
    _letGo = true;
}
