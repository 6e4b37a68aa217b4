#pragma once

#include "platform/base/Event.h"
#include "platform/ui/Selectable.h"

#include <string>

namespace Platform {

class Image;
class Text;

// A single line of text the user types: a press focuses it (it becomes the selected object and asks Input
// for text input, which brings up a phone's keyboard), typed text is added at the end, Backspace (repeating
// while held) removes the last character, Enter submits (onSubmit) and ends the editing, and so does a press
// elsewhere or Escape (onEndEdit either way). A caret blinks after the text while it edits; the placeholder
// shows while it is empty. While editing it uses the keys, so Space and Enter do not also submit the widget
// selection. The text is UTF-8; newlines typed are dropped. The text component is made a single left-aligned
// line; while editing, text longer than its rect slides left to keep the caret in view (a RectMask on the field
// clips it), and it shows from its start again once editing ends. Main thread.
class TextField : public Selectable, public IUpdateSelectedHandler, public IPointerClickHandler {
public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onSubmit;
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text, Notification notification = Notification::Send);

    // The text that shows what was typed, and the caret (an image made under the text when none is given).
    void SetTextComponent(Ref<Text> text);
    Image* Caret() const;

    bool IsEditing() const { return _editing; }

    void OnUpdateSelected(BaseEventData& data) override;
    void OnSelect(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

protected:
    void Update() override;
    void OnDisable() override;
    bool SelectsOnPress() const override { return true; }

private:
    void BeginEditing();
    void EndEditing();
    void Show();
    void PlaceCaret();
    void Append(const std::string& typed);
    void RemoveLastCharacter();

    std::string _text;
    Ref<Text> _textComponent;
    Ref<Image> _caret;
    // Where the text component's rect rests when it shows the text from its start.
    Vec2 _textRest{0};
    bool _editing = false;
    double _editStart = 0;
};

} // namespace Platform
