/*
 * Builds the light and dark themes from one JSON text and picks between them by the preference.
 * FromJson reads each through ReadTheme; the preferences are not part of the text, so CurrentTheme
 * answers null until they are injected.
 */
#include "theme/ThemesModel.h"

#include "platform/base/JsonError.h"
#include "platform/base/JsonText.h"

namespace Vesk::Models {
namespace {

std::shared_ptr<ColorTheme> ReadTheme(const Platform::JsonValue& document, std::string_view name) {
    const auto* member = document.Find(name);
    // An absent member and an explicit null both mean no theme; another value must be a complete
    // one.
    if (!member || member->IsNull()) return nullptr;
    try {
        return std::make_shared<ColorTheme>(ColorTheme::FromJson(*member));
    } catch (const Platform::JsonError& error) {
        // Both themes have the same member names, so the theme's own name goes in front, as in
        // "darkTheme: fontColor is no colour".
        throw Platform::JsonError(std::string(name) + ": " + error.what());
    }
}

} // namespace

std::shared_ptr<ColorTheme> ThemesModel::CurrentTheme() const {
    if (!preferences) return nullptr;
    return preferences->ColorThemeType() == ThemeType::Dark ? darkTheme : lightTheme;
}

std::shared_ptr<ThemesModel> ThemesModel::FromJson(std::string_view text) {
    const auto document = Platform::JsonText::Parse(text);
    if (!document.AsObject()) throw Platform::JsonError("the document is no JSON object");
    auto model = std::make_shared<ThemesModel>();
    model->lightTheme = ReadTheme(document, "lightTheme");
    model->darkTheme = ReadTheme(document, "darkTheme");
    return model;
}

} // namespace Vesk::Models
