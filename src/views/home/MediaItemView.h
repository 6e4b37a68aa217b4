#pragma once

#include "framework/context/ControlBehaviour.h"
#include "media/MediaItem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "views/widgets/WebImage.h"

// One card of the home collection: its thumbnail with a loading mark until the picture is there, the duration
// badge, the title and the shortened description. A tap on a card that has something to open asks for it to be
// opened; a card made for an empty item (a placeholder) ignores taps. Main thread.
class MediaItemView : public Wendle::Integration::ControlBehaviour {
public:
    // Longest description shown whole, in UTF-16 units; a longer one is cut and ends in "...".
    static constexpr int DescriptionTrimLength = 80;

    struct Parts {
        Platform::Ref<Platform::GameObject> loadingPanel; // shown while the thumbnail is not loaded
        Platform::Ref<Platform::GameObject> thumbPanel;   // shown only when the item has a thumbnail address
        Platform::Ref<Platform::GameObject> timePanel;    // shown only when the duration is above 0
        Platform::Ref<Platform::Text> titleText;
        Platform::Ref<Platform::Text> descriptionText;
        Platform::Ref<Platform::Text> durationText;
        Platform::Ref<WebImage> thumbImage;
    };

    explicit MediaItemView(Parts parts);

    // Keeps a copy of the item and fills the card from it.
    void SetItem(Vesk::Data::MediaItem item);
    const Vesk::Data::MediaItem& Item() const { return _mediaItem; }
    // Bound to the card's button.
    void OnClick();

protected:
    void Start() override;

private:
    void UpdateView();
    // Shows the loading mark until the thumbnail is there.
    void ShowLoading();

    Parts _parts;
    Vesk::Data::MediaItem _mediaItem;
};
