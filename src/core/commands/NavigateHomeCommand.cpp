/*
 * Shows home, then drops the pending opening.
 */
#include "core/commands/NavigateHomeCommand.h"

#include "core/commands/MediaOpening.h"

namespace Vesk::Commands {

void NavigateHomeCommand::Execute(const Events::NavigateHome&) {
    _uiModel->SetLocation(Models::UiModel::Location::Home);
    // Comes before CancelLoad, so an opening that the cancel resumes already finds its ticket
    // outdated.
    MediaOpening::Supersede();
    mediaInfoService->CancelLoad();
    theaterModel->SetMediaInfoLoading(false);
}

} // namespace Vesk::Commands
