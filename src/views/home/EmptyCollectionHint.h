#pragma once

#include "core/models/CollectionModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <memory>

namespace Vesk::Views {

// Where no feed can come (no media host is set) and no collection was loaded, the grid would hold placeholders
// that never fill: a short hint to open a file stands in its place until a collection arrives. Main thread.
class EmptyCollectionHint : public Wendle::Integration::ControlBehaviour {
public:
    // `hasFeed` tells whether a home feed can be loaded at all.
    EmptyCollectionHint(Platform::Ref<Platform::GameObject> hint, Platform::Ref<Platform::GameObject> grid,
                        std::function<bool()> hasFeed);

    static void Injections(Wendle::DI::Members<EmptyCollectionHint, ControlBehaviour>& m) {
        m.Field("_collectionModel", &EmptyCollectionHint::_collectionModel);
    }

protected:
    void Start() override;

private:
    void UpdateView();

    std::shared_ptr<Models::CollectionModel> _collectionModel;
    Platform::Ref<Platform::GameObject> _hint;
    Platform::Ref<Platform::GameObject> _grid;
    std::function<bool()> _hasFeed;
};

} // namespace Vesk::Views
