#pragma once

#include "platform/base/Math.h"
#include "platform/render/Texture.h"

#include <cstdint>
#include <memory>
#include <span>

namespace Platform {

// A text's pixels inside a page of the atlas, held by the text while it shows them. Letting go of it frees
// its room; an entry whose atlas has gone or was cleared is no longer Valid, and its text draws again.
class TextAtlasEntry {
public:
    struct State;
    TextAtlasEntry(std::weak_ptr<State> atlas, int page, unsigned long generation, std::shared_ptr<Texture> texture,
                   Rect uv);
    TextAtlasEntry(const TextAtlasEntry&) = delete;
    TextAtlasEntry& operator=(const TextAtlasEntry&) = delete;
    ~TextAtlasEntry();

    bool Valid() const;
    const std::shared_ptr<Texture>& Page() const { return _texture; }
    // The pixels' place in GL texture coordinates (t = 0 at the first row).
    Rect Uv() const { return _uv; }

private:
    std::weak_ptr<State> _atlas;
    int _page;
    unsigned long _generation;
    std::shared_ptr<Texture> _texture;
    Rect _uv;
};

// Square pages of one byte a pixel (R8) into which texts are drawn, packed in shelves, so that the texts of a
// canvas draw in one batch with its shapes. A page whose texts have all gone is reused from empty. Main
// thread, with the GL context current; it and its pages go with the UI renderer.
class TextAtlas {
public:
    // `pageSize` in pixels, within the context's limit; `maxPages` caps the memory (a page of 1024 is 1 MB).
    explicit TextAtlas(int pageSize = 1024, int maxPages = 8);
    TextAtlas(const TextAtlas&) = delete;
    TextAtlas& operator=(const TextAtlas&) = delete;
    ~TextAtlas();

    // Copies an alpha bitmap (rows top first, `width` bytes each) into a page; null when it is larger than a
    // page or every page is full (Clear, and draw again).
    std::shared_ptr<TextAtlasEntry> Place(int width, int height, std::span<const std::uint8_t> pixels);
    // Forgets every entry, which stop being valid.
    void Clear();
    // The side of each page, in pixels.
    int PageSize() const;

private:
    std::shared_ptr<TextAtlasEntry::State> _state;
};

} // namespace Platform
