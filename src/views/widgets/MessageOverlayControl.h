#pragma once

#include "core/events/MediaEvents.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Canvas.h"
#include "views/widgets/MessageDialogView.h"

namespace Vesk::Views {

// Shows each text the core has for the user in the message dialog, on an overlay canvas of its own, until OK. A
// newer message replaces the text shown; there is no queue. A message that comes while the control is disabled is
// dropped; one that comes after it was enabled but before its first frame is kept up. Main thread.
class MessageOverlayControl : public Wendle::Integration::ControlBehaviour {
public:
    MessageOverlayControl(Platform::Ref<Platform::Canvas> canvas, Platform::Ref<MessageDialogView> dialogView);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void ShowDialog(const Events::MessageForUser& signal);
    void HideDialog();

    Platform::Ref<Platform::Canvas> _canvas;
    Platform::Ref<MessageDialogView> _dialogView;
    bool _started = false;
    bool _shownBeforeStart = false;
};

} // namespace Vesk::Views
