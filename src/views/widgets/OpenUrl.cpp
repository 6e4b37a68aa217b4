/*
 * Hands the field's current text to the system opener, even when that text is empty.
 */
#include "views/widgets/OpenUrl.h"

#include "platform/device/UrlOpener.h"

void OpenUrl::OpenURL() {
    if (Platform::TextField* field = inputField.Get())
        Platform::UrlOpener::Open(field->GetText());
    else
        Platform::UrlOpener::Open(url);
}
