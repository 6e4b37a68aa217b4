#pragma once

#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

#include <string>

namespace Vesk::Views {

// A modal message with an OK button: Show puts the text in and shows the dialog; OK raises OnClose. Main thread.
class MessageDialogView : public Platform::Component {
public:
    explicit MessageDialogView(Platform::Ref<Platform::Text> messageText);

    Platform::Event<> OnClose;

    void Show(const std::string& message);
    void Hide();
    // Bound to the OK button.
    void OnOkButtonClicked();

private:
    Platform::Ref<Platform::Text> _messageText;
};

} // namespace Vesk::Views
