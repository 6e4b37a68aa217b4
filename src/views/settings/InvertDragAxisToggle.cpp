/*
 * Ties a toggle to one of two preferences: the axis decides which one OnToggle writes and Refresh
 * reads.
 */
#include "views/settings/InvertDragAxisToggle.h"

using Vesk::Models::InvertDragChanged;

void InvertDragAxisToggle::OnToggle(bool value) {
    if (axis == DragAxis::X)
        preferences->SetInvertDragX(value);
    else
        preferences->SetInvertDragY(value);
}

void InvertDragAxisToggle::OnEnable() {
    // Catches up with changes missed while disabled, before listening for new ones.
    Refresh();
    On<InvertDragChanged>(&InvertDragAxisToggle::Refresh);
}

void InvertDragAxisToggle::OnDisable() { Off<InvertDragChanged>(&InvertDragAxisToggle::Refresh); }

void InvertDragAxisToggle::Refresh() {
    if (Platform::Toggle* view = toggle.Get())
        view->SetIsOn(axis == DragAxis::X ? preferences->InvertDragX() : preferences->InvertDragY());
}
