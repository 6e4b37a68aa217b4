#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

#include <string>

// A popup of a title and a description; shown means its object is active. Main thread.
class MessagePopup : public Platform::Component {
public:
    // Set in the scene.
    Platform::Ref<Platform::Text> titleText;
    Platform::Ref<Platform::Text> descriptionText;

    void Show(std::string title, std::string description) {
        if (Platform::Text* text = titleText.Get()) text->SetText(std::move(title));
        if (Platform::Text* text = descriptionText.Get()) text->SetText(std::move(description));
        Object().SetActive(true);
    }
    void Hide() { Object().SetActive(false); }
};
