#pragma once

#include "core/events/NavigationEvents.h"
#include "core/models/TheaterModel.h"
#include "core/models/UiModel.h"
#include "core/services/MediaInfoService.h"
#include "framework/context/ICommand.h"
#include "framework/di/Members.h"

#include <memory>

namespace Vesk::Commands {

// Goes back to the home screen. A medium still being opened is abandoned: its media-info download is
// cancelled and the loading flag turned off, so that nothing opens behind the user's back.
class NavigateHomeCommand : public Wendle::ICommand<Events::NavigateHome> {
public:
    std::shared_ptr<Models::UiModel> _uiModel;
    std::shared_ptr<Models::TheaterModel> theaterModel;
    std::shared_ptr<Services::MediaInfoService> mediaInfoService;

    static void Injections(Wendle::DI::Members<NavigateHomeCommand>& m) {
        m.Field("_uiModel", &NavigateHomeCommand::_uiModel);
        m.Field("theaterModel", &NavigateHomeCommand::theaterModel);
        m.Field("mediaInfoService", &NavigateHomeCommand::mediaInfoService);
    }

    void Execute(const Events::NavigateHome& e) override;
};

} // namespace Vesk::Commands
