#pragma once

namespace Platform {

// The kinds of media a gallery pick may offer, as a mask: Image | Video offers both.
enum class MediaKinds { None = 0, Image = 1, Video = 2 };

constexpr MediaKinds operator|(MediaKinds left, MediaKinds right) {
    return static_cast<MediaKinds>(static_cast<int>(left) | static_cast<int>(right));
}
constexpr bool Includes(MediaKinds mask, MediaKinds kind) {
    return (static_cast<int>(mask) & static_cast<int>(kind)) != 0;
}

} // namespace Platform
