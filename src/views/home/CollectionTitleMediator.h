#pragma once

#include "core/models/CollectionModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

#include <memory>

namespace Vesk::Views {

// Shows the collection's title in the text on its own object, from its start on. Main thread.
class CollectionTitleMediator : public Wendle::Integration::ControlBehaviour {
public:
    static void Injections(Wendle::DI::Members<CollectionTitleMediator, ControlBehaviour>& m) {
        m.Field("_collectionModel", &CollectionTitleMediator::_collectionModel);
    }

protected:
    void Start() override;

private:
    void UpdateView();

    std::shared_ptr<Models::CollectionModel> _collectionModel;
    Platform::Ref<Platform::Text> _titleText;
};

} // namespace Vesk::Views
