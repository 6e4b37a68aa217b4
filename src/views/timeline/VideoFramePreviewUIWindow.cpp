/*
 * Keeps a sheet loaded for the current medium and shows its frames on request. Show and Hide
 * switch the parts and set _visible, SetValue fills in text and picture, and LateUpdate refits the
 * shape and the loading state while visible.
 */
#include "views/timeline/VideoFramePreviewUIWindow.h"

#include "views/timeline/PreviewLoadingState.h"

#include <limits>

using Vesk::Models::PlayerModel;

void VideoFramePreviewUIWindow::Show() {
    PreviewSpritesLoader* sheet = spritesLoader.Get();
    // Hiding, not merely returning, matters when the window is still up from an earlier Show.
    if (!sheet || sheet->IsEmpty()) return Hide();
    _visible = true;
    if (Platform::Image* picture = imagePreview1.Get()) picture->SetEnabled(true);
    if (Platform::GameObject* panel = timePanelObject.Get()) panel->SetActive(true);
}

void VideoFramePreviewUIWindow::Hide() {
    _visible = false;
    // The spinner must go off here, since LateUpdate leaves it alone once _visible is false.
    if (Platform::GameObject* spinner = loader.Get()) spinner->SetActive(false);
    if (Platform::Image* picture = imagePreview1.Get()) picture->SetEnabled(false);
    if (Platform::GameObject* panel = timePanelObject.Get()) panel->SetActive(false);
}

void VideoFramePreviewUIWindow::SetValue(float value) {
    if (Platform::Text* text = timeText.Get()) text->SetText(playerModel->FormattedTimeAtProgress(value));
    if (Platform::Image* picture = imagePreview1.Get()) {
        const PreviewSpritesLoader* sheet = spritesLoader.Get();
        // GetSprite clamps, so a value outside 0 to 1 shows the first or last frame; with no frame
        // the empty sprite clears the old one.
        picture->SetSprite(sheet ? sheet->GetSprite(value).value_or(Platform::Sprite{}) : Platform::Sprite{});
    }
}

void VideoFramePreviewUIWindow::OnEnable() {
    SetUpSheet();
    On<PlayerModel::MediaChanged>(&VideoFramePreviewUIWindow::SetUpSheet);
}

void VideoFramePreviewUIWindow::OnDisable() { Off<PlayerModel::MediaChanged>(&VideoFramePreviewUIWindow::SetUpSheet); }

void VideoFramePreviewUIWindow::SetUpSheet() {
    if (PreviewSpritesLoader* sheet = spritesLoader.Get()) sheet->SetUpFor(*playerModel);
}

void VideoFramePreviewUIWindow::LateUpdate() {
    // Without this test the loading state would turn the spinner on in a hidden window that has no
    // frame.
    if (!_visible) return;
    FitShape();
    PreviewLoadingState::Show(imagePreview1.Get(), loader.Get());
}

void VideoFramePreviewUIWindow::FitShape() {
    float ratio = playerModel->AspectRatio();
    // Also catches a ratio that is no number, for which the comparison is false.
    if (!(ratio > std::numeric_limits<float>::min())) ratio = 1;
    _aspectRatio = ratio;
    // The picture keeps the ratio of the whole video, both eyes included; only the parent is
    // shaped to one eye.
    if (Platform::AspectRatioFitter* picture = imageFitter.Get()) picture->SetRatio(ratio);
    Platform::AspectRatioFitter* frame = parentFitter.Get();
    if (!frame) return;
    // Stacked eyes each have the full width and half the height, so a ratio of 1 becomes 2; eyes
    // side by side have half the width, so 4 becomes 2.
    switch (displayModel->StereoPacking()) {
    case Vesk::Data::StereoPacking::TopBottom: frame->SetRatio(ratio * 2); break;
    case Vesk::Data::StereoPacking::LeftRight: frame->SetRatio(ratio * 0.5f); break;
    case Vesk::Data::StereoPacking::Mono: frame->SetRatio(ratio); break;
    }
}
