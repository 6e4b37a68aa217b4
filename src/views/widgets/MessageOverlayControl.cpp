/*
 * Joins the MessageForUser signal to the dialog and shows or hides the result by its canvas. The
 * signal is heard only between enable and disable, while the dialog's OnClose is bound once, in
 * Start.
 */
#include "views/widgets/MessageOverlayControl.h"

#include <stdexcept>

namespace Vesk::Views {

MessageOverlayControl::MessageOverlayControl(Platform::Ref<Platform::Canvas> canvas,
                                             Platform::Ref<MessageDialogView> dialogView)
    : _canvas(std::move(canvas)), _dialogView(std::move(dialogView)) {
    if (!_canvas || !_dialogView) throw std::invalid_argument("The message overlay needs its canvas and its dialog");
}

void MessageOverlayControl::OnEnable() { On<Events::MessageForUser>(&MessageOverlayControl::ShowDialog); }

void MessageOverlayControl::Start() {
    // From here on ShowDialog no longer marks messages as early.
    _started = true;
    // A message that came between the enabling and this first frame (a launch link's, say) stays up.
    if (!_shownBeforeStart) HideDialog();
    if (MessageDialogView* dialog = _dialogView.Get()) dialog->OnClose.Add(weak_from_this(), [this] { HideDialog(); });
}

void MessageOverlayControl::OnDisable() {
    Off<Events::MessageForUser>(&MessageOverlayControl::ShowDialog);
    // A message still up is taken down, and enabling again does not bring it back.
    HideDialog();
}

void MessageOverlayControl::ShowDialog(const Events::MessageForUser& signal) {
    if (!_started) _shownBeforeStart = true;
    if (Platform::Canvas* canvas = _canvas.Get()) canvas->SetEnabled(true);
    if (MessageDialogView* dialog = _dialogView.Get()) dialog->Show(signal.message);
}

void MessageOverlayControl::HideDialog() {
    // Only the canvas is switched off; the dialog's object stays active beneath it.
    if (Platform::Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
}

} // namespace Vesk::Views
