#pragma once

#include "core/models/PlayerModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/LayoutElement.h"
#include "views/player/QualityListItemView.h"

#include <functional>
#include <memory>

namespace Vesk::Views {

// The list of the medium's qualities, one row per source with the playing one marked. It is rebuilt at most
// once a frame after the medium or its quality changed, and on each enable. Main thread.
class QualityMenuView : public Wendle::Integration::ControlBehaviour {
public:
    static void Injections(Wendle::DI::Members<QualityMenuView, ControlBehaviour>& m) {
        m.Field("playerModel", &QualityMenuView::playerModel);
    }

    // Units of a row, and of the list's padding, for the preferred height.
    static constexpr float RowHeight = 42;
    static constexpr float ListPadding = 32;

    // Set in the scene: makes a new row under the given parent, as a copy of the row's template.
    std::function<std::shared_ptr<QualityListItemView>(Platform::GameObject& parent)> itemTemplate;
    Platform::Ref<Platform::GameObject> listRoot;
    // Optional: receives the list's preferred height.
    Platform::Ref<Platform::LayoutElement> layoutElement;

    bool IsDirty() const { return _isDirty; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void MarkDirty() { _isDirty = true; }
    void Rebuild();

    std::shared_ptr<Models::PlayerModel> playerModel;
    bool _isDirty = true;
};

} // namespace Vesk::Views
