#pragma once

#include "platform/base/Task.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vesk::Models {
class PlayerModel;
}

// Downloads a medium's preview sheet, one picture laid out as a grid of equal frames taken at equal steps over
// the medium, and cuts out the frame for a position. Frames are counted row by row from the top-left corner.
// The picture is fetched over HTTP each time, never cached on disk. Main thread; the download is a routine of
// this component, stopped by the next set-up.
class PreviewSpritesLoader : public Platform::Component {
public:
    struct SpriteSheet {
        // Pixels; 0 takes the size from the picture.
        int frameWidth = 0;
        int frameHeight = 0;
        int totalFramesCount = 1;
        int wCount = 1;
        int hCount = 1;
    };

    // Replaces the sheet with `texture` (which may be null) cut into `wCount` × `hCount` frames; a count below
    // 2 counts as 1. Stops a running download.
    void SetSpriteSheet(std::shared_ptr<Platform::Texture> texture, int wCount, int hCount);
    // Stops a running download and starts fetching the picture at `url`, to be cut into `wCount` × `hCount`.
    void ParseAndLoadSpriteSheet(std::string url, int wCount, int hCount);
    // Sets the sheet up for the player's medium: none without a medium or a sheet address, else its grid,
    // with 10 columns when it names none and 1 row when it names fewer than 2.
    void SetUpFor(const Vesk::Models::PlayerModel& player);

    // True once a sheet is set and it has no picture (not loaded yet, or failed); false before any sheet.
    bool IsEmpty() const;
    // The frame at `value` (0 to 1 of the medium, clamped), or none while there is no picture or the grid
    // cannot be cut from it. A new sprite each call.
    std::optional<Platform::Sprite> GetSprite(float value) const;

    // For the view of the sheet: the address last asked for.
    const std::optional<std::string>& BaseUrl() const { return _baseUrl; }

    // The frame index for a progress over `totalFrames`, rounded half to even.
    static int FrameIndex(float value, int totalFrames);
    // Frame `index`'s rectangle in a picture of the given size, in pixels from its bottom-left corner; none when
    // the grid is finer than the picture or too large to count.
    static std::optional<Platform::Rect> FrameRect(int index, int pictureWidth, int pictureHeight,
                                                   const SpriteSheet& sheet);

private:
    Platform::Task<> Load(std::string url, int wCount, int hCount);
    Platform::Task<> Download();
    std::optional<Platform::Sprite> GetFrame(int index) const;

    std::optional<std::vector<std::shared_ptr<Platform::Texture>>> _textures;
    std::vector<SpriteSheet> _sheetsList;
    std::size_t _selectedId = 0;
    std::optional<std::string> _baseUrl;
};
