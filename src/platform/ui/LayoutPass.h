#pragma once

namespace Platform {

class GameObject;
class RectTransform;

// One layout of a canvas's tree: for the horizontal axis and then the vertical one, the layout elements
// calculate their sizes bottom-up and the controllers set rects top-down (an object's own fitters before its
// group); then every object's Transform is moved to its rect's place. Main thread; the canvas runs it.
class LayoutPass {
public:
    explicit LayoutPass(RectTransform& root) : _root(root) {}
    void Run();

private:
    RectTransform& _root;
};

} // namespace Platform
