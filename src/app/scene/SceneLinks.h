#pragma once

#include "framework/context/ControlBehaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "views/player/PlayerUiModeElement.h"

#include <memory>

// What the screens' builders share: weak handles to what they have made, and the emitter through which their
// buttons send the app's signals.
namespace App {

template <class T> Platform::Ref<T> RefTo(T& component) {
    return std::static_pointer_cast<T>(component.shared_from_this());
}
inline Platform::Ref<Platform::GameObject> RefTo(Platform::GameObject& object) { return object.shared_from_this(); }

// Emits a signal of the app from a button of the scene.
class SignalEmitter : public Wendle::Integration::ControlBehaviour {
public:
    template <class T> void Send(const T& signal) { Emit(signal); }
};

// A click on the button sends the signal, as long as the emitter lives.
template <class T> void OnClick(Platform::Button& button, SignalEmitter& emitter, T signal = {}) {
    button.onClick.Add(emitter.weak_from_this(), [&emitter, signal] { emitter.Send(signal); });
}

// Runs one operation of a behaviour, added to the button's object, on each click.
template <class Behaviour> Behaviour& OnClick(Platform::Button& button, void (Behaviour::*operation)()) {
    auto behaviour = button.Object().AddComponent<Behaviour>();
    button.onClick.Add(behaviour, [target = behaviour.get(), operation] { (target->*operation)(); });
    return *behaviour;
}

// Shows the element, from a holder that stays active, only while the medium is a video: a photo has no sound.
inline void ShowForVideosOnly(Platform::GameObject& holder, Platform::GameObject& element) {
    auto mode = holder.AddComponent<Vesk::Views::PlayerUiModeElement>();
    mode->targetUiElement = RefTo(element);
    mode->activeForMedia = Vesk::Data::MediaType::Video;
}

} // namespace App
