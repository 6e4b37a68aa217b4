/*
 * Shifts the anchors of up to three containers by the screen's safe area, as fractions of the
 * screen height. Start records the built anchors, and Apply restores these before it works out new
 * ones. The last seen orientation also tells OnEnable whether that recording has happened, so
 * Start sets it only after the anchors are stored.
 */
#include "views/widgets/SafeAreaLayout.h"

#include <stdexcept>

SafeAreaLayout::SafeAreaLayout(Parts parts)
    : topContainer(std::move(parts.topContainer)), middleContainer(std::move(parts.middleContainer)),
      bottomContainer(std::move(parts.bottomContainer)) {
    // Apply moves an edge of the content together with each bar, so a bar cannot stand without the
    // content.
    if ((topContainer || bottomContainer) && !middleContainer)
        throw std::invalid_argument("A safe-area layout with a bar needs the content area between the bars");
}

void SafeAreaLayout::Start() {
    if (auto* top = topContainer.Get()) originalTopMin = top->AnchorMin();
    if (auto* bottom = bottomContainer.Get()) originalBottomMax = bottom->AnchorMax();
    if (auto* middle = middleContainer.Get()) {
        originalMiddleMin = middle->AnchorMin();
        originalMiddleMax = middle->AnchorMax();
    }
    lastOrientation = Platform::Screen::Orientation();
    Apply();
}

void SafeAreaLayout::OnEnable() {
    // Before the first frame the anchors are not recorded yet; Start applies then.
    if (lastOrientation == Platform::ScreenOrientation::Unknown) return;
    lastOrientation = Platform::Screen::Orientation();
    Apply();
}

void SafeAreaLayout::Update() {
    const auto orientation = Platform::Screen::Orientation();
    if (orientation == lastOrientation) return;
    lastOrientation = orientation;
    Apply();
}

void SafeAreaLayout::Apply() {
    const Platform::Rect safe = Platform::Screen::SafeArea();
    lastSafeArea = safe;
    const float height = Platform::Screen::Size().y;
    auto* top = topContainer.Get();
    auto* middle = middleContainer.Get();
    auto* bottom = bottomContainer.Get();
    // Restoring comes before the early return, so a turn to an orientation without insets brings
    // the built layout back.
    if (top) top->SetAnchorMin(originalTopMin);
    if (bottom) bottom->SetAnchorMax(originalBottomMax);
    if (middle) middle->SetAnchors(originalMiddleMin, originalMiddleMax);
    // The safe area's y counts from the bottom: on a height of 2000, a safe area with y 60 and
    // height 1840 gives a top inset of 100 and a bottom inset of 60.
    const float topInset = height - (safe.y + safe.height), bottomInset = safe.y;
    if (topInset <= 0 && bottomInset <= 0) return;
    if (top) {
        // An inset of 100 on a height of 2000 gives 0.05; the bar's lower edge and the content's
        // upper edge both go down by it, so a seam at 0.9 moves to 0.85.
        const float shift = topInset / height;
        top->SetAnchorMin({originalTopMin.x, originalTopMin.y - shift});
        middle->SetAnchorMax({middle->AnchorMax().x, middle->AnchorMax().y - shift});
    }
    if (bottom) {
        const float shift = bottomInset / height;
        bottom->SetAnchorMax({originalBottomMax.x, originalBottomMax.y + shift});
        middle->SetAnchorMin({middle->AnchorMin().x, middle->AnchorMin().y + shift});
    }
}
