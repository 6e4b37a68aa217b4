#pragma once

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

// How a seek preview shows that its picture has not come: black under its spinner, else the frame in full
// colour and no spinner. Either may be missing.
struct PreviewLoadingState {
    static void Show(Platform::Image* picture, Platform::GameObject* spinner) {
        const bool hasFrame = picture && picture->GetSprite().texture;
        if (picture) picture->SetColour(hasFrame ? Platform::Colour{1, 1, 1, 1} : Platform::Colour{0, 0, 0, 1});
        if (spinner) spinner->SetActive(!hasFrame);
    }
};
