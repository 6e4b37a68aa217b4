/*
 * Edits one line of text at its end and keeps the caret and the sliding of the shown text in step
 * with it. Typing, Backspace and callers all change the text through SetText, which filters it,
 * shows it and tells the listeners. Being selected or clicked begins the editing, and being
 * deselected or disabled ends it; Input's text mode is switched on and off with it.
 */
#include "platform/ui/TextField.h"

#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

// The caret shows for half of each blink period.
constexpr double BlinkSeconds = 1.06;
constexpr float CaretWidth = 2;

// In UTF-8 each byte of a character after its first has the form 10xxxxxx.
bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

} // namespace

Image* TextField::Caret() const { return _caret.Get(); }

void TextField::SetTextComponent(Ref<Text> text) {
    _textComponent = std::move(text);
    Text* component = _textComponent.Get();
    if (component) {
        component->SetWrap(TextWrap::NoWrap);
        component->SetAlignment(Alignment::MiddleLeft);
        // PlaceCaret shifts from this fixed place, so repeated slides do not add up.
        _textRest = component->GetRectTransform()->AnchoredPosition();
    }
    if (component && !_caret) {
        RectTransform& rect = UiBuilder::CreateRect(component->Object(), "Caret");
        rect.SetAnchors({0, 0.5f}, {0, 0.5f});
        rect.SetPivot({0, 0.5f});
        rect.SetSizeDelta({CaretWidth, component->Style().size * 1.3f});
        auto caret = rect.Object().AddComponent<Image>();
        caret->SetColour(component->GetColour());
        caret->SetRaycastTarget(false);
        caret->SetEnabled(false);
        _caret = caret;
    }
    Show();
}

void TextField::SetText(std::string text, Notification notification) {
    // Done before the comparison, so text that differs only by line breaks counts as no change and
    // tells nobody.
    std::erase_if(text, [](char byte) { return byte == '\n' || byte == '\r'; });
    if (text == _text) return;
    _text = std::move(text);
    Show();
    if (notification == Notification::Send) onValueChanged.Invoke(_text);
}

void TextField::Show() {
    if (Text* text = _textComponent.Get()) text->SetText(_text);
    PlaceCaret();
}

void TextField::PlaceCaret() {
    const Text* text = _textComponent.Get();
    if (!text) return;
    // The text's drawn width is known after it was drawn; an empty text has none.
    const float width = _text.empty() ? 0 : text->DrawnWidth();
    RectTransform* rect = text->GetRectTransform();
    // Text 100 wide in a rect 80 wide slides by 100 + 2 - 80 = 22, so the caret covers 78 to 80,
    // just inside the right edge.
    const float hidden = _editing ? std::max(0.0f, width + CaretWidth - rect->Size().x) : 0;
    rect->SetAnchoredPosition(_textRest - Vec2(hidden, 0));
    if (Image* caret = _caret.Get()) caret->GetRectTransform()->SetAnchoredPosition({width, 0});
}

void TextField::Append(const std::string& typed) { SetText(_text + typed); }

void TextField::RemoveLastCharacter() {
    if (_text.empty()) return;
    // For the bytes C3 A9 (é) the loop takes off A9, and the step after it takes the leading C3.
    std::string text = _text;
    while (!text.empty() && IsContinuationByte(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
    SetText(std::move(text));
}

void TextField::BeginEditing() {
    if (_editing || !IsInteractable()) return;
    _editing = true;
    _editStart = Time::UnscaledTime();
    if (Input* input = Input::Current()) input->SetTextInput(TextInputMode::On);
}

void TextField::EndEditing() {
    if (!_editing) return;
    // Cleared before PlaceCaret, which then puts the text back at its rest, and before onEndEdit,
    // whose listeners see the editing as over.
    _editing = false;
    if (Input* input = Input::Current()) input->SetTextInput(TextInputMode::Off);
    if (Image* caret = _caret.Get()) caret->SetEnabled(false);
    PlaceCaret();
    onEndEdit.Invoke(_text);
}

void TextField::OnSelect(BaseEventData& data) {
    Selectable::OnSelect(data);
    BeginEditing();
}

void TextField::OnDeselect(BaseEventData& data) {
    EndEditing();
    Selectable::OnDeselect(data);
}

void TextField::OnPointerClick(PointerEventData& data) {
    // A field selected while it was not interactable is not editing yet; a click can still begin
    // it.
    if (data.button == MouseButton::Primary && !_editing) BeginEditing();
}

void TextField::OnUpdateSelected(BaseEventData& data) {
    if (!_editing) return;
    const Input* input = Input::Current();
    if (!input) return;
    if (!input->TypedText().empty()) Append(input->TypedText());
    if (input->KeyRepeated(KeyCode::Backspace)) RemoveLastCharacter();
    const bool enter = input->KeyDown(KeyCode::Return) || input->KeyDown(KeyCode::KeypadEnter);
    if (enter) onSubmit.Invoke(_text);
    // Losing the selection ends the editing through OnDeselect, so onSubmit comes before
    // onEndEdit.
    if (enter || input->KeyDown(KeyCode::Escape)) data.GetEventSystem().SetSelectedObject(nullptr, data);
    // The keys were the field's: navigation and submit must not act on them too.
    data.Use();
}

void TextField::Update() {
    Selectable::Update();
    if (Image* caret = _caret.Get()) {
        // Counted from the start of the editing, so the caret shows at once: on until 0.53 s, off
        // until 1.06 s, then on again.
        const bool shown = _editing && std::fmod(Time::UnscaledTime() - _editStart, BlinkSeconds) < BlinkSeconds / 2;
        if (caret->Enabled() != shown) caret->SetEnabled(shown);
    }
    // The drawn width follows a change only after the next drawing, so the place worked out in
    // Show may be out of date.
    if (_editing) PlaceCaret();
}

void TextField::OnDisable() {
    EndEditing();
    Selectable::OnDisable();
}

} // namespace Platform
