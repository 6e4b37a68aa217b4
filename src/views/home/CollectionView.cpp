/*
 * Fills the grid with one card for each media item and rebuilds all of them whenever the
 * collection changes. Without items it shows placeholder cards instead.
 */
#include "views/home/CollectionView.h"

#include <stdexcept>

namespace Vesk::Views {

CollectionView::CollectionView(CardFactory itemViewTemplate, Platform::Ref<Platform::GameObject> itemViewParent)
    : itemViewTemplate(std::move(itemViewTemplate)), itemViewParent(std::move(itemViewParent)) {
    // The parameters have the same names and were moved from above, so `this->` is needed to test
    // the members.
    if (!this->itemViewTemplate || !this->itemViewParent)
        throw std::invalid_argument("The collection view needs its card template and the grid's root");
}

void CollectionView::Start() {
    On<Models::CollectionModel::Changed>(&CollectionView::UpdateView);
    UpdateView();
}

void CollectionView::UpdateView() {
    Platform::GameObject* parent = itemViewParent.Get();
    // The grid's root may be gone by the time a change arrives.
    if (!parent) return;
    const auto children = parent->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        // Destroyed at the end of the frame; inactive at once, so that the old cards take no place meanwhile.
        (*it)->SetActive(false);
        (*it)->Destroy();
    }
    const auto& items = _collectionModel->MediaItems();
    for (const Data::MediaItem& item : items)
        if (MediaItemView* card = itemViewTemplate(*parent).Get()) card->SetItem(item);
    // For an empty collection, PlaceholderCount cards are made and each is given a default
    // MediaItem.
    if (!items.empty()) return;
    for (int i = 0; i < PlaceholderCount; ++i)
        if (MediaItemView* card = itemViewTemplate(*parent).Get()) card->SetItem({});
}

} // namespace Vesk::Views
