#pragma once

#include "core/events/DisplayEvents.h"
#include "core/models/CameraModel.h"
#include "framework/context/ICommand.h"
#include "framework/di/Members.h"

#include <memory>

namespace Vesk::Commands {

// Zooms the phone-mode view by narrowing or widening its field of view, within its limits.
class ZoomDisplayCommand : public Wendle::ICommand<Events::ZoomDisplayBy> {
public:
    std::shared_ptr<Models::CameraModel> cameraModel;

    static void Injections(Wendle::DI::Members<ZoomDisplayCommand>& m) {
        m.Field("cameraModel", &ZoomDisplayCommand::cameraModel);
    }

    void Execute(const Events::ZoomDisplayBy& e) override;
};

} // namespace Vesk::Commands
