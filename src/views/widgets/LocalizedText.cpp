/*
 * Builds the shown text in a fixed order: translate the key, put it into the format, capitalise,
 * then choose the font. Start runs this once and subscribes it to every localization load;
 * OnDestroy ends the subscription.
 */
#include "views/widgets/LocalizedText.h"

#include "localization/LC.h"
#include "localization/LocalizationController.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"

#include <fmt/args.h>
#include <fmt/format.h>
#include <glib.h>

namespace {

// Capitals of any script, not only of ASCII: Cyrillic titles are shown in capitals too.
std::string ToUpper(const std::string& text) {
    // GLib returns a new string that must be freed with g_free. The result can be longer than the
    // input, as "ß" becomes "SS".
    gchar* upper = g_utf8_strup(text.c_str(), static_cast<gssize>(text.size()));
    std::string result = upper ? upper : text;
    g_free(upper);
    return result;
}

std::string Compose(const std::string& format, const std::string& translation) {
    if (format.empty()) return translation;
    try {
        // The format is known only at run time, so its errors arrive as exceptions: "{0}:" with
        // "Name" gives "Name:".
        return fmt::format(fmt::runtime(format), translation);
    } catch (const fmt::format_error& error) {
        // A broken format in a translation must not blank the text.
        Platform::Log::Warning("[LocalizedText] format \"{}\": {}", format, error.what());
        return translation;
    }
}

} // namespace

void LocalizedText::Awake() {
    // A target given to the constructor wins over the object's own text.
    if (!targetText) targetText = Object().GetComponentShared<Platform::Text>();
}

void LocalizedText::Start() {
    if (auto controller = LocalizationController::Instance())
        _subscription = controller->OnLocalizationLoad.Add(weak_from_this(), [this] { UpdateLocalization(); });
    UpdateLocalization();
}

void LocalizedText::OnDestroy() {
    if (auto controller = LocalizationController::Instance(); controller && _subscription)
        controller->OnLocalizationLoad.Remove(_subscription);
    _subscription = 0;
}

void LocalizedText::UpdateLocalization() {
    Platform::Text* target = targetText.Get();
    if (!target) return;
    std::string text = Compose(format, LC::TR(key));
    // Runs after Compose, so the format's own letters are capitalised too.
    if (allCapital) text = ToUpper(text);
    target->SetText(std::move(text));
    if (!bUseLocaleFont) return;
    const auto controller = LocalizationController::Instance();
    if (!controller) return;
    std::string font = controller->GetFont(bBold ? FontWeight::Bold : FontWeight::Regular);
    // An empty font name leaves the target's present font in place.
    if (!font.empty()) target->SetFontFamily(std::move(font));
}
