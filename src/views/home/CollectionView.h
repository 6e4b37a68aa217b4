#pragma once

#include "core/models/CollectionModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "views/home/MediaItemView.h"

#include <functional>
#include <memory>

namespace Vesk::Views {

// The grid of the home collection: one card for each item, in the collection's order, rebuilt when it starts and
// whenever the collection changes; an empty collection shows placeholder cards. Main thread.
class CollectionView : public Wendle::Integration::ControlBehaviour {
public:
    // Makes one card, as the template does, under the given parent.
    using CardFactory = std::function<Platform::Ref<MediaItemView>(Platform::GameObject& parent)>;
    static constexpr int PlaceholderCount = 6;

    CollectionView(CardFactory itemViewTemplate, Platform::Ref<Platform::GameObject> itemViewParent);

    static void Injections(Wendle::DI::Members<CollectionView, ControlBehaviour>& m) {
        m.Field("_collectionModel", &CollectionView::_collectionModel);
    }

protected:
    void Start() override;

private:
    void UpdateView();

    std::shared_ptr<Models::CollectionModel> _collectionModel;
    CardFactory itemViewTemplate;
    Platform::Ref<Platform::GameObject> itemViewParent;
};

} // namespace Vesk::Views
