/*
 * Runs a consent dialog from showing to answer. Awake ties the buttons to their handlers; Show
 * stores the links and the callback, adapts the link buttons and activates the object. Accept and
 * Decline write the answer to the store before Close runs the callback, so the callback can
 * already rely on it.
 */
#include "views/settings/ConsentDialogView.h"

#include "analytics/TermsOfService.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"

namespace Vesk::Views {
namespace {

// The handlers capture a raw this, so the owner goes along as a weak pointer. A button that is not
// set is skipped.
void AddClick(const Platform::Ref<UI::TouchButton>& button, const std::weak_ptr<const void>& owner,
              std::function<void()> action) {
    if (UI::TouchButton* target = button.Get()) target->OnClick.Add(owner, std::move(action));
}

void ShowButton(const Platform::Ref<UI::TouchButton>& button, bool shown) {
    if (UI::TouchButton* target = button.Get()) target->Object().SetActive(shown);
}

} // namespace

void ConsentDialogView::Awake() {
    AddClick(_parts.accept, weak_from_this(), [this] { Accept(); });
    AddClick(_parts.decline, weak_from_this(), [this] { Decline(); });
    // The address is read at the click, so each Show can supply new links without wiring again.
    AddClick(_parts.termsLink, weak_from_this(), [this] { Open(_links.termsUrl); });
    AddClick(_parts.privacyLink, weak_from_this(), [this] { Open(_links.privacyUrl); });
}

void ConsentDialogView::Show(Analytics::TermsLinks links, std::function<void()> onClosed) {
    _links = std::move(links);
    _onClosed = std::move(onClosed);
    ShowButton(_parts.termsLink, !_links.termsUrl.empty());
    ShowButton(_parts.privacyLink, !_links.privacyUrl.empty());
    // With only one of the two addresses the row stays, and just the other button is hidden.
    if (Platform::GameObject* row = _parts.linkRow.Get())
        row->SetActive(!_links.termsUrl.empty() || !_links.privacyUrl.empty());
    Object().SetActive(true);
}

bool ConsentDialogView::Showing() const { return Object().ActiveInHierarchy(); }

void ConsentDialogView::Accept() {
    Analytics::TermsOfService(_store).SetAnswer(Analytics::TermsOfService::Accepted);
    Close();
}

void ConsentDialogView::Decline() {
    Analytics::TermsOfService terms(_store);
    terms.SetAnswer(Analytics::TermsOfService::Declined);
    terms.SetConsent({Platform::ConsentIntent::Unspecified, Platform::ConsentIntent::Denied});
    Close();
}

void ConsentDialogView::Close() {
    // Hidden before the callback runs; the other way round, a Show made inside the callback would
    // be undone here.
    Object().SetActive(false);
    // Taken first: the callback may show the dialog again.
    if (auto closed = std::exchange(_onClosed, {})) closed();
}

void ConsentDialogView::Open(const std::string& url) const {
    if (url.empty()) return;
    Platform::Log::Info("[ConsentDialogView] Opening {}", url);
    // The opener may be empty; the click then leaves just the log line.
    if (_openUrl) _openUrl(url);
}

} // namespace Vesk::Views
