/*
 * Fills a card from its own copy of a media item and answers a tap with an event that carries that
 * item. SetItem and Start run the same full update, so the item may be given before or after the
 * start. The loading mark is kept apart from this: it follows the thumbnail's loaded signal.
 */
#include "views/home/MediaItemView.h"

#include "core/events/MediaEvents.h"
#include "media/TimeUtil.h"
#include "views/widgets/TextShortening.h"

MediaItemView::MediaItemView(Parts parts) : _parts(std::move(parts)) {}

void MediaItemView::SetItem(Vesk::Data::MediaItem item) {
    _mediaItem = std::move(item);
    UpdateView();
}

void MediaItemView::Start() {
    // Told by the thumbnail rather than asking it each frame: a feed has hundreds of cards.
    if (WebImage* thumb = _parts.thumbImage.Get()) thumb->loaded.Add(weak_from_this(), [this] { ShowLoading(); });
    // The picture may have loaded before the handler was added, so the mark is also set once
    // without the signal.
    ShowLoading();
    UpdateView();
}

void MediaItemView::ShowLoading() {
    if (Platform::GameObject* loading = _parts.loadingPanel.Get()) {
        const WebImage* thumb = _parts.thumbImage.Get();
        // Without a thumbnail image in the parts the mark stays shown.
        loading->SetActive(!(thumb && thumb->IsLoaded()));
    }
}

void MediaItemView::UpdateView() {
    if (Platform::Text* title = _parts.titleText.Get()) title->SetText(_mediaItem.title.value_or(""));
    if (Platform::Text* description = _parts.descriptionText.Get())
        description->SetText(TextShortening::Shorten(_mediaItem.description.value_or(""), DescriptionTrimLength));
    if (Platform::Text* duration = _parts.durationText.Get())
        duration->SetText(TimeUtil::FormatTime(_mediaItem.duration));
    if (Platform::GameObject* time = _parts.timePanel.Get()) time->SetActive(_mediaItem.duration > 0);
    const bool hasThumbnail = _mediaItem.thumbUrl && !_mediaItem.thumbUrl->empty();
    if (Platform::GameObject* thumb = _parts.thumbPanel.Get()) thumb->SetActive(hasThumbnail);
    // Passed on even when the address is missing, so that the image also learns of an item without
    // one.
    if (WebImage* image = _parts.thumbImage.Get()) image->SetUrl(_mediaItem.thumbUrl);
}

void MediaItemView::OnClick() {
    if (_mediaItem.IsEmpty()) return;
    Emit(Vesk::Events::MediaItemSelected{_mediaItem});
}
