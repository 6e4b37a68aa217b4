/*
 * Works out the overlay's state afresh from both models on each call.
 */
#include "views/player/LoadingOverlayControl.h"

void LoadingOverlayControl::Refresh() {
    if (Platform::GameObject* overlay = loadingObject.Get())
        overlay->SetActive(theaterModel->IsBusy() && userViewModel->IsNonVrMode());
}
