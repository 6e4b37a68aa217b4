#pragma once

#include "platform/base/Event.h"
#include "platform/base/Task.h"
#include "platform/render/Colour.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Image.h"

#include <cstddef>
#include <optional>
#include <string>

// Shows a picture from the web in a UI image, loaded through the download cache, which revalidates its disk copy
// with the server. Setting the address starts a load only when the address changed and the object is active; one
// set (or whose load was cut off) while it was inactive is loaded when it becomes active again. The load waits
// until the canvas has placed the image in its view, so that in a long list the pictures on screen come first and
// those never scrolled to are never fetched; an image outside any canvas loads at once. Once the image is culled
// (scrolled out of its view) its decoded picture is kept while the pictures kept so, of every web image, fit in
// OutOfViewBudget(); past that the one out of view longest is let go, and read back from the disk copy, without
// asking the server again, when it comes back into view. Failures are logged only. Main thread.
class WebImage : public Platform::Component {
public:
    struct Parts {
        Platform::Ref<Platform::Image> targetImage;
        // Optional: told the picture's width-to-height ratio.
        Platform::Ref<Platform::AspectRatioFitter> aspectRatioFitter;
    };

    explicit WebImage(Parts parts);

    const std::optional<std::string>& Url() const { return url; }
    // Compared as bytes; an absent address differs from every text.
    void SetUrl(std::optional<std::string> address);
    // A picture has been shown since the component was made; it stays so while a later address loads.
    bool IsLoaded() const { return _everShown; }
    // Raised when the first picture is shown, as IsLoaded becomes true.
    Platform::Event<> loaded;
    // The picture currently held, decoded; empty before the first one and while it is let go.
    const Platform::Sprite& CurrentSprite() const { return sprite; }

    // The bytes of decoded pictures kept for images out of view, all web images together: 64 MiB, some seventy
    // thumbnails of 640x360, by default. Zero lets each picture go as soon as its image leaves the view.
    static std::size_t OutOfViewBudget();
    static void SetOutOfViewBudget(std::size_t bytes);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // Whether a load asks the server if the disk copy is still current.
    enum class Revalidation { Ask, UseCopy };

    void UpdateContent();
    // Clears the image and loads once the canvas has placed it in view.
    void LoadWhenInView();
    bool InView() const;
    void StartLoad(Revalidation revalidation);
    void KeepOutOfView();
    void StopKeepingOutOfView();
    static void TrimKeptOutOfView();
    Platform::Task<> LoadImage(std::string address, Revalidation revalidation);
    void Show(Platform::Sprite picture);
    void LetGoOfPicture();

    Platform::Ref<Platform::Image> targetImage;
    Platform::Ref<Platform::AspectRatioFitter> aspectRatioFitter;
    std::optional<std::string> url;
    Platform::Sprite sprite;
    bool _everShown = false;
    Platform::Routine _loading;
    bool _loadInFlight = false;
    // The address still has to be loaded: it was set while inactive, or its load was cut off by a deactivation.
    bool _pending = false;
    // The picture was let go while culled; the colour the image had is given back with the picture.
    bool _letGo = false;
    // The address waits for the image to be placed in view before it is loaded.
    bool _waitingForView = false;
    // The picture stays while the image is out of view, in the list of such pictures.
    bool _keptOutOfView = false;
    bool _colourHidden = false;
    Platform::Colour _shownColour{1, 1, 1, 1};
};
