#include "views/widgets/WebImage.h"

#include "core/utils/FileCacher.h"
#include "platform/base/Log.h"
#include "platform/net/Uri.h"
#include "platform/scene/GameObject.h"

#include <deque>
#include <utility>

namespace {

std::size_t outOfViewBudget = std::size_t{64} << 20;

// The web images that hold a picture while out of view, the one out of view longest first.
std::deque<Platform::Ref<WebImage>>& KeptOutOfViewList() {
    static std::deque<Platform::Ref<WebImage>> kept;
    return kept;
}

std::size_t Bytes(const Platform::Sprite& sprite) {
    const Platform::Texture* texture = sprite.texture.get();
    return texture ? static_cast<std::size_t>(texture->Width()) * texture->Height() * texture->BytesPerPixel() : 0;
}

} // namespace

std::size_t WebImage::OutOfViewBudget() { return outOfViewBudget; }

void WebImage::SetOutOfViewBudget(std::size_t bytes) {
    outOfViewBudget = bytes;
    TrimKeptOutOfView();
}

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
    LoadWhenInView();
}

void WebImage::LoadWhenInView() {
    _pending = false;
    Platform::Image* image = targetImage.Get();
    if (!image || !image->GetCanvas() || InView()) {
        StartLoad(Revalidation::Ask);
        return;
    }
    StopAllRoutines();
    _loadInFlight = false;
    // Kept enabled, but clear, so that the canvas tells when it comes into view; the picture of an earlier
    // address does not stay meanwhile.
    if (!_colourHidden) _shownColour = image->GetColour();
    image->SetColour({_shownColour.x, _shownColour.y, _shownColour.z, 0});
    _colourHidden = true;
    StopKeepingOutOfView();
    image->SetSprite({});
    sprite = {};
    _letGo = false;
    image->SetEnabled(true);
    _waitingForView = true;
}

bool WebImage::InView() const {
    const Platform::Image* image = targetImage.Get();
    return image && image->IsActiveAndEnabled() && image->Depth() >= 0 && !image->Culled();
}

void WebImage::StartLoad(Revalidation revalidation) {
    _pending = false;
    _waitingForView = false;
    if (Platform::Image* image = targetImage.Get(); image && revalidation == Revalidation::Ask)
        image->SetEnabled(false);
    StopAllRoutines();
    _loadInFlight = true;
    _loading = StartRoutine(LoadImage(*url, revalidation)); // NOLINT(bugprone-unchecked-optional-access): callers check
}

void WebImage::OnEnable() {
    if (_pending && url && !url->empty()) LoadWhenInView();
}

void WebImage::OnDisable() {
    // The scene stops this component's routines with it; the address is loaded again when it comes back.
    if (_loadInFlight) _pending = true;
    _loadInFlight = false;
}

void WebImage::LateUpdate() {
    Platform::Image* image = targetImage.Get();
    if (!image || !image->IsActiveAndEnabled() || _loadInFlight) return;
    if (_waitingForView) {
        if (InView()) StartLoad(Revalidation::Ask);
    } else if (_letGo) {
        if (!image->Culled() && url && !url->empty()) StartLoad(Revalidation::UseCopy);
    } else if (sprite.texture && image->Culled() != _keptOutOfView) {
        if (image->Culled())
            KeepOutOfView();
        else
            StopKeepingOutOfView();
    }
}

void WebImage::KeepOutOfView() {
    _keptOutOfView = true;
    KeptOutOfViewList().emplace_back(std::static_pointer_cast<WebImage>(shared_from_this()));
    TrimKeptOutOfView();
}

void WebImage::StopKeepingOutOfView() {
    if (!std::exchange(_keptOutOfView, false)) return;
    std::erase_if(KeptOutOfViewList(), [this](const Platform::Ref<WebImage>& kept) { return kept.Get() == this; });
}

void WebImage::TrimKeptOutOfView() {
    auto& kept = KeptOutOfViewList();
    std::erase_if(kept, [](const Platform::Ref<WebImage>& image) { return !image || !image->_keptOutOfView; });
    std::size_t total = 0;
    for (const auto& image : kept) total += Bytes(image->sprite);
    while (total > outOfViewBudget && !kept.empty()) {
        WebImage* oldest = kept.front().Get();
        kept.pop_front();
        total -= Bytes(oldest->sprite);
        oldest->_keptOutOfView = false;
        oldest->LetGoOfPicture();
    }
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
    StopKeepingOutOfView();
    sprite = std::move(picture);
    const bool first = !std::exchange(_everShown, true);
    if (Platform::Image* image = targetImage.Get()) {
        if (_colourHidden) image->SetColour(_shownColour);
        _colourHidden = false;
        _letGo = false;
        image->SetSprite(sprite);
        image->SetEnabled(true);
    }
    if (first) loaded.Invoke();
}

void WebImage::LetGoOfPicture() {
    StopKeepingOutOfView();
    Platform::Image* image = targetImage.Get();
    if (!image) return;
    if (!_colourHidden) _shownColour = image->GetColour();
    // Kept enabled, but clear, so that the canvas goes on telling whether it is in view.
    image->SetColour({_shownColour.x, _shownColour.y, _shownColour.z, 0});
    _colourHidden = true;
    image->SetSprite({});
    sprite = {};
    _letGo = true;
}
