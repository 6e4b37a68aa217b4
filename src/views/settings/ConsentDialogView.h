#pragma once

#include "analytics/TermsOfServiceDialog.h"
#include "platform/device/IPreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "views/widgets/TouchButton.h"

#include <functional>
#include <string>

namespace Vesk::Views {

// The consent dialog on its own object, hidden until shown: it asks the user to accept the terms of service and
// the use of analytics, offers the terms and the privacy policy where the app has a web site, and keeps the
// answer. Accept keeps the acceptance; Decline keeps the refusal and denies analytics, and the app goes on in
// full. Either closes the dialog and then tells whoever showed it. Main thread.
class ConsentDialogView : public Analytics::TermsOfServiceDialog {
public:
    struct Parts {
        Platform::Ref<UI::TouchButton> accept;
        Platform::Ref<UI::TouchButton> decline;
        Platform::Ref<UI::TouchButton> termsLink;    // hidden without a terms address
        Platform::Ref<UI::TouchButton> privacyLink;  // hidden without a privacy address
        Platform::Ref<Platform::GameObject> linkRow; // optional; hidden without either address
    };
    // Opens an http(s) address outside the app.
    using UrlOpener = std::function<void(const std::string& url)>;

    // The store must outlive the dialog.
    ConsentDialogView(Parts parts, Platform::IPreferenceStore& store, UrlOpener openUrl)
        : _parts(std::move(parts)), _store(store), _openUrl(std::move(openUrl)) {}

    void Show(Analytics::TermsLinks links, std::function<void()> onClosed) override;
    bool Showing() const;

    void Accept();
    void Decline();

protected:
    void Awake() override;

private:
    void Close();
    void Open(const std::string& url) const;

    Parts _parts;
    Platform::IPreferenceStore& _store;
    UrlOpener _openUrl;
    Analytics::TermsLinks _links;
    std::function<void()> _onClosed;
};

} // namespace Vesk::Views
