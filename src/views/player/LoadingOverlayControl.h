#pragma once

#include "core/models/TheaterModel.h"
#include "core/models/UserViewModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <memory>

// Shows the loading overlay while the theater is busy with a medium, except in VR mode, which has its own.
// Main thread.
class LoadingOverlayControl : public Wendle::Integration::ControlBehaviour {
public:
    static void Injections(Wendle::DI::Members<LoadingOverlayControl, ControlBehaviour>& m) {
        m.Field("theaterModel", &LoadingOverlayControl::theaterModel);
        m.Field("userViewModel", &LoadingOverlayControl::userViewModel);
    }

    // Set in the scene.
    Platform::Ref<Platform::GameObject> loadingObject;

protected:
    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

private:
    void Refresh();

    std::shared_ptr<Vesk::Models::TheaterModel> theaterModel;
    std::shared_ptr<Vesk::Models::UserViewModel> userViewModel;
};
