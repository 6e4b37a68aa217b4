/*
 * Packs the alpha pixels of many texts into a few shared textures. Place finds room on a page,
 * copies the pixels in and hands out an entry; destroying that entry lowers its page's count, and
 * a page whose count reaches zero is packed again from the top. Entries reach the shared state
 * through a weak pointer and carry the generation they were made in, so they may outlive a Clear
 * or the atlas itself.
 */
#include "platform/ui/TextAtlas.h"

#include "platform/render/GraphicsLimits.h"

#include <algorithm>
#include <vector>

namespace Platform {
namespace {

// Every entry keeps an empty pixel around it, so that filtering at its edges never picks up a neighbour.
constexpr int Border = 1;

struct Shelf {
    // The box that opens a shelf fixes its height; nextX is where the next box goes.
    int y, height, nextX;
};

struct AtlasPage {
    std::shared_ptr<Texture> texture;
    std::vector<Shelf> shelves;
    int nextY = 0;
    // Entries of the current generation placed here; room comes back only when this falls to zero,
    // not box by box.
    int live = 0;
};

} // namespace

struct TextAtlasEntry::State {
    int pageSize;
    int maxPages;
    unsigned long generation = 1;
    std::vector<AtlasPage> pages;

    // The place of a box in a page, or false.
    bool Allocate(AtlasPage& page, int width, int height, int& x, int& y) {
        // A shelf 20 high takes boxes 15 to 20 high: 15 * 4 is not below 20 * 3, while 14 * 4 is.
        for (Shelf& shelf : page.shelves) {
            // A shelf much taller than the box would waste its height; a new one serves better.
            if (height > shelf.height || height * 4 < shelf.height * 3 || shelf.nextX + width > pageSize) continue;
            x = shelf.nextX;
            y = shelf.y;
            shelf.nextX += width;
            return true;
        }
        if (page.nextY + height > pageSize || width > pageSize) return false;
        page.shelves.push_back({page.nextY, height, width});
        x = 0;
        y = page.nextY;
        page.nextY += height;
        return true;
    }
};

TextAtlasEntry::TextAtlasEntry(std::weak_ptr<State> atlas, int page, unsigned long generation,
                               std::shared_ptr<Texture> texture, Rect uv)
    : _atlas(std::move(atlas)), _page(page), _generation(generation), _texture(std::move(texture)), _uv(uv) {}

TextAtlasEntry::~TextAtlasEntry() {
    auto state = _atlas.lock();
    // After a Clear the count belongs to newer entries, so an older one must not lower it.
    if (!state || state->generation != _generation) return;
    AtlasPage& page = state->pages[static_cast<size_t>(_page)];
    if (--page.live > 0) return;
    page.shelves.clear();
    page.nextY = 0;
}

bool TextAtlasEntry::Valid() const {
    auto state = _atlas.lock();
    return state && state->generation == _generation;
}

int TextAtlas::PageSize() const { return _state->pageSize; }

TextAtlas::TextAtlas(int pageSize, int maxPages)
    : _state(std::make_shared<TextAtlasEntry::State>(
          TextAtlasEntry::State{std::min(pageSize, GraphicsLimits::Get().maxTextureSize), std::max(maxPages, 1)})) {}

TextAtlas::~TextAtlas() = default;

std::shared_ptr<TextAtlasEntry> TextAtlas::Place(int width, int height, std::span<const std::uint8_t> pixels) {
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height))
        return nullptr;
    auto& state = *_state;
    const int boxWidth = width + 2 * Border, boxHeight = height + 2 * Border;
    if (boxWidth > state.pageSize || boxHeight > state.pageSize) return nullptr;
    int x = 0, y = 0;
    size_t index = 0;
    for (; index < state.pages.size(); ++index)
        if (state.Allocate(state.pages[index], boxWidth, boxHeight, x, y)) break;
    if (index == state.pages.size()) {
        if (static_cast<int>(state.pages.size()) >= state.maxPages) return nullptr;
        AtlasPage page;
        page.texture = std::make_shared<Texture>(state.pageSize, state.pageSize, TextureFormat::R8);
        const std::vector<std::uint8_t> blank(static_cast<size_t>(state.pageSize) *
                                              static_cast<size_t>(state.pageSize));
        page.texture->Upload(blank);
        state.pages.push_back(std::move(page));
        // This finds room without a check: the page is empty and the box was compared with its
        // size above.
        state.Allocate(state.pages.back(), boxWidth, boxHeight, x, y);
    }
    AtlasPage& page = state.pages[index];
    // Starts all zero, so the update also wipes what an earlier text left under the border.
    std::vector<std::uint8_t> boxed(static_cast<size_t>(boxWidth) * static_cast<size_t>(boxHeight));
    for (int row = 0; row < height; ++row)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(row) * width, width,
                    boxed.begin() + static_cast<std::ptrdiff_t>(row + Border) * boxWidth + Border);
    page.texture->Update(x, y, boxWidth, boxHeight, boxed);
    ++page.live;
    const float size = static_cast<float>(state.pageSize);
    // Leaves the border out: a text 100 wide in a box at x = 0 of a 1024 page starts at u = 1/1024
    // and spans 100/1024.
    const Rect uv{static_cast<float>(x + Border) / size, static_cast<float>(y + Border) / size,
                  static_cast<float>(width) / size, static_cast<float>(height) / size};
    return std::make_shared<TextAtlasEntry>(_state, static_cast<int>(index), state.generation, page.texture, uv);
}

void TextAtlas::Clear() {
    // The textures stay for reuse; the new number alone makes the old entries invalid.
    ++_state->generation;
    for (AtlasPage& page : _state->pages) {
        page.shelves.clear();
        page.nextY = 0;
        page.live = 0;
    }
}

} // namespace Platform
