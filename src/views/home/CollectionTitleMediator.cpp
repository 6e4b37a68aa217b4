/*
 * Copies the collection model's title into the text beside it, at the start and after each change
 * of the model.
 */
#include "views/home/CollectionTitleMediator.h"

#include "platform/scene/GameObject.h"

#include <stdexcept>

namespace Vesk::Views {

void CollectionTitleMediator::Start() {
    auto text = Object().GetComponentShared<Platform::Text>();
    if (!text) throw std::logic_error("The collection's title needs a text on its own object");
    _titleText = text;
    On<Models::CollectionModel::Changed>(&CollectionTitleMediator::UpdateView);
    // Shows the title the model has already, without waiting for a change.
    UpdateView();
}

void CollectionTitleMediator::UpdateView() {
    if (Platform::Text* text = _titleText.Get()) text->SetText(_collectionModel->Title());
}

} // namespace Vesk::Views
