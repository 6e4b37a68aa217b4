#pragma once

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventHandlers.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace Platform {

// Sends a UI event to the handlers on an object, or to the first object up its parent chain that has one. A
// handler is an enabled component on an active object that implements the event's interface:
//
//     EventDispatch::ExecuteHierarchy(over, data, &IPointerClickHandler::OnPointerClick);
//
// The handlers are gathered before any is called, and a handler destroyed meanwhile is skipped, so that a
// dispatch survives whatever the handlers do to the scene. An exception that leaves a handler is logged and the
// others still run. Main thread.
class EventDispatch {
public:
    template <class Handler> static bool HasHandler(const GameObject& object) {
        for (const auto& component : object.Components())
            if (IsLive(*component) && dynamic_cast<Handler*>(component.get())) return true;
        return false;
    }

    // The object itself or the nearest one above it that handles the event; null when none does.
    template <class Handler> static GameObject* GetEventHandler(GameObject* object) {
        for (; object; object = object->Parent())
            if (HasHandler<Handler>(*object)) return object;
        return nullptr;
    }

    // Calls every handler on the object; true when there was one.
    template <class Handler, class Data>
    static bool Execute(GameObject* object, std::type_identity_t<Data>& data, void (Handler::*method)(Data&)) {
        if (!object) return false;
        std::vector<std::shared_ptr<Component>> handlers;
        for (const auto& component : object->Components())
            if (IsLive(*component) && dynamic_cast<Handler*>(component.get())) handlers.push_back(component);
        for (const auto& component : handlers) {
            if (!IsLive(*component)) continue;
            try {
                (dynamic_cast<Handler&>(*component).*method)(data);
            } catch (...) {
                Log::CurrentException("[EventDispatch]");
            }
        }
        return !handlers.empty();
    }

    // Sends the event to the first handler up from the object; returns the object that handled it, or null.
    template <class Handler, class Data> static GameObject*
    ExecuteHierarchy(GameObject* object, std::type_identity_t<Data>& data, void (Handler::*method)(Data&)) {
        GameObject* handler = GetEventHandler<Handler>(object);
        // Keeps the object alive through the call even when a handler destroys it.
        const std::shared_ptr<GameObject> held = handler ? handler->shared_from_this() : nullptr;
        Execute<Handler, Data>(handler, data, method);
        return handler;
    }

private:
    static bool IsLive(const Component& component) {
        return !component.IsDestroyed() && component.IsActiveAndEnabled();
    }
};

} // namespace Platform
