/*
 * Gives the hint and the grid opposite active states, decided at the start and again on each
 * change of the collection.
 */
#include "views/home/EmptyCollectionHint.h"

namespace Vesk::Views {

EmptyCollectionHint::EmptyCollectionHint(Platform::Ref<Platform::GameObject> hint,
                                         Platform::Ref<Platform::GameObject> grid, std::function<bool()> hasFeed)
    : _hint(std::move(hint)), _grid(std::move(grid)), _hasFeed(std::move(hasFeed)) {}

void EmptyCollectionHint::Start() {
    On<Models::CollectionModel::Changed>(&EmptyCollectionHint::UpdateView);
    UpdateView();
}

void EmptyCollectionHint::UpdateView() {
    // An unset `_hasFeed` counts as no feed, so an empty collection then shows the hint.
    const bool hint = _collectionModel->MediaItems().empty() && !(_hasFeed && _hasFeed());
    if (Platform::GameObject* object = _hint.Get()) object->SetActive(hint);
    if (Platform::GameObject* object = _grid.Get()) object->SetActive(!hint);
}

} // namespace Vesk::Views
