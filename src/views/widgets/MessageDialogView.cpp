/*
 * Holds the text and the active state of a dialog whose closing is left to its owner.
 */
#include "views/widgets/MessageDialogView.h"

#include "platform/scene/GameObject.h"

#include <stdexcept>

namespace Vesk::Views {

MessageDialogView::MessageDialogView(Platform::Ref<Platform::Text> messageText) : _messageText(std::move(messageText)) {
    // Fails at construction rather than at the first message.
    if (!_messageText) throw std::invalid_argument("A message dialog needs its text");
}

void MessageDialogView::Show(const std::string& message) {
    if (Platform::Text* text = _messageText.Get()) text->SetText(message);
    Object().SetActive(true);
}

void MessageDialogView::Hide() { Object().SetActive(false); }

// Does not hide the dialog; a listener of OnClose has to.
void MessageDialogView::OnOkButtonClicked() { OnClose.Invoke(); }

} // namespace Vesk::Views
