/*
 * Renders a landscape into videos, stills and the JSON documents that describe them. One table of
 * videos drives both the encoding and the documents, so names, sizes and titles agree between the
 * two. For each moment in time the two eyes and the flat window are rendered once, and every video
 * writer composes its own picture from that shared set. The documents come last because they
 * record the sizes of the finished media files. File names tie the steps together: sheets, cards'
 * pictures and entries are matched by the entry's id.
 */
#include "samples/SampleGenerator.h"

#include "samples/MediaWriter.h"
#include "samples/PictureFile.h"
#include "samples/Views.h"

#include <fmt/format.h>
#include <glm/trigonometric.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace Samples {
namespace {

using Json = nlohmann::ordered_json;

// One frame's source pictures: both eyes' full spheres and the flat window.
struct Eyes {
    // Both eyes are rendered twice as wide as high, which the cropping and stacking below rely on.
    Picture left;
    Picture right;
    Picture window;
};

// The front half of a full sphere: the 180° picture of one eye.
Picture FrontHalf(const Picture& sphere) {
    // For a sphere of 2048 by 1024 this keeps columns 512 to 1535, a square of 1024 by 1024
    // centred on the middle of the picture.
    return sphere.Crop(sphere.Width() / 4, 0, sphere.Width() / 2, sphere.Height());
}

// One row of the table of videos. The width and height are stated apart from `compose` and must
// equal the size of the picture it returns, since the encoder's format and the documents are
// filled from them.
struct Video {
    std::string file;  // under media/
    std::string title; // of its quality, as the feed gives it
    int width, height;
    MediaWriter::Sound sound;
    MediaWriter::Compose<Eyes> compose;
};

// The flat video looks along the path to the north, a little down, so that the lanterns and the clock show.
const Viewpoint FlatView = Viewpoint::Window(glm::radians(8.0f), glm::radians(-3.0f), glm::radians(72.0f));

// The names must end in _high or _low before the extension, because WriteDocuments finds an
// entry's videos that way. The high one stands first, and the media-info documents take their main
// address from the first. The low versions halve the sides, so a panorama height and window sides
// that are multiples of 4 keep every size here even, as 4:2:0 video needs.
std::vector<Video> Videos(const SampleSizes& sizes) {
    const int h = sizes.panoramaHeight;
    const int w = 2 * h;
    const auto size = [](int width, int height) { return fmt::format("{}x{}", width, height); };
    using Sound = MediaWriter::Sound;
    // With a panorama height of 1024, the plain sphere is 2048x1024 and 1024x512, the stacked pair
    // 2048x2048 and 1024x1024, and the side-by-side pair 2048x1024 and 1024x512, as each eye gives
    // only its front half.
    return {
        {"meadow_360_high.mp4", size(w, h), w, h, Sound::None, [](const Eyes& e) { return e.left; }},
        {"meadow_360_low.mp4", size(w / 2, h / 2), w / 2, h / 2, Sound::None,
         [](const Eyes& e) { return e.left.HalfSize(); }},
        {"meadow_360_tb_high.mp4", size(w, 2 * h), w, 2 * h, Sound::Soundscape,
         [](const Eyes& e) { return Picture::Stacked(e.left, e.right); }},
        {"meadow_360_tb_low.mp4", size(w / 2, h), w / 2, h, Sound::Soundscape,
         [](const Eyes& e) { return Picture::Stacked(e.left.HalfSize(), e.right.HalfSize()); }},
        {"meadow_180_sbs_high.mp4", size(w, h), w, h, Sound::Soundscape,
         [](const Eyes& e) { return Picture::SideBySide(FrontHalf(e.left), FrontHalf(e.right)); }},
        {"meadow_180_sbs_low.mp4", size(w / 2, h / 2), w / 2, h / 2, Sound::Soundscape,
         [](const Eyes& e) {
             return Picture::SideBySide(FrontHalf(e.left).HalfSize(), FrontHalf(e.right).HalfSize());
         }},
        {"meadow_flat_high.mp4", size(sizes.windowWidth, sizes.windowHeight), sizes.windowWidth, sizes.windowHeight,
         Sound::Soundscape, [](const Eyes& e) { return e.window; }},
        {"meadow_flat_low.mp4", size(sizes.windowWidth / 2, sizes.windowHeight / 2), sizes.windowWidth / 2,
         sizes.windowHeight / 2, Sound::Soundscape, [](const Eyes& e) { return e.window.HalfSize(); }},
    };
}

// Opens every writer before the first frame, so that one pass over the time line feeds them all
// and nothing is rendered again for a second file.
void EncodeVideos(const std::filesystem::path& media, const SampleSizes& sizes, const Landscape& landscape,
                  const std::function<void(std::string_view)>& progress) {
    const auto videos = Videos(sizes);
    std::vector<std::unique_ptr<MediaWriter>> writers;
    for (const auto& video : videos) {
        const int pixels = video.width * video.height;
        // The bit rate grows with the picture's area and has a floor of 100. At 4000 kilobits per
        // megapixel, 2048 by 1024 gives 2,097,152 * 4000 / 1,000,000 = 8388. The product passes 8
        // thousand million on the way, hence the wider type.
        const VideoFormat format{
            video.width, video.height, sizes.framesPerSecond,
            std::max(100, static_cast<int>(static_cast<long long>(pixels) * sizes.kilobitsPerMegapixel / 1'000'000))};
        writers.push_back(std::make_unique<MediaWriter>(media / video.file, format, video.sound));
    }
    // This writer has no video and is fed no frames, so it has to be told how long the sound runs.
    MediaWriter sound(media / "meadow_360_audio.m4a", std::nullopt, MediaWriter::Sound::Soundscape, sizes.seconds);

    const int h = sizes.panoramaHeight;
    Views::Footage left(landscape, Viewpoint::Panorama(Eye::Left), 2 * h, h);
    Views::Footage right(landscape, Viewpoint::Panorama(Eye::Right), 2 * h, h);
    Views::Footage window(landscape, FlatView, sizes.windowWidth, sizes.windowHeight);
    const int frames = sizes.seconds * sizes.framesPerSecond;
    for (int frame = 0; frame < frames; ++frame) {
        // The time is worked out from the frame number rather than added up, so rounding errors
        // don't gather: frame 45 at 30 frames per second is 1.5 s.
        const Moment moment = Moment::Video(static_cast<float>(frame) / static_cast<float>(sizes.framesPerSecond));
        const auto& l = left.Frame(moment);
        const auto& r = right.Frame(moment);
        const auto& f = window.Frame(moment);
        // A copy for the writers, while the footage goes on to the next frame.
        auto eyes = std::make_shared<const Eyes>(Eyes{l, r, f});
        // The writers share one set of pictures, which is freed when the last of them lets go of
        // it.
        for (size_t index = 0; index < videos.size(); ++index) writers[index]->Feed(eyes, videos[index].compose);
        // Reports once for every two seconds of footage: at 30 frames per second after frames 60,
        // 120 and so on.
        if ((frame + 1) % (sizes.framesPerSecond * 2) == 0) progress(fmt::format("frame {} of {}", frame + 1, frames));
    }
    // A failure on a writer's thread may surface only here, so the files count as written only
    // once each Finish has returned.
    for (auto& writer : writers) writer->Finish();
    sound.Finish();
}

// A grid of preview frames at equal steps from the first frame to the last, row by row from the top left.
Picture Sheet(const SampleSizes& sizes, const Views& views, bool sideBySide) {
    const int frameHeight = sizes.sheetFrameHeight;
    const int frameWidth = 2 * frameHeight;
    const int count = sizes.sheetColumns * sizes.sheetRows;
    Picture sheet(frameWidth * sizes.sheetColumns, frameHeight * sizes.sheetRows);
    // The last frame starts one frame length before the end: for 10 seconds at 30 frames per
    // second that is about 9.967 s, not 10.
    const float last = static_cast<float>(sizes.seconds) - 1.0f / static_cast<float>(sizes.framesPerSecond);
    for (int index = 0; index < count; ++index) {
        // Dividing by count - 1 puts the first cell at 0 and the last exactly at `last`. The grid
        // therefore needs at least two cells.
        const Moment moment = Moment::Video(last * static_cast<float>(index) / static_cast<float>(count - 1));
        Picture frame;
        if (sideBySide) {
            // Each eye is rendered as a whole sphere and cut to its front half, a square. Two
            // squares side by side fill the same 2 to 1 cell as a plain panorama.
            const auto eye = [&](Eye which) {
                return FrontHalf(views.Render(Viewpoint::Panorama(which), moment, 2 * frameHeight, frameHeight, 2));
            };
            frame = Picture::SideBySide(eye(Eye::Left), eye(Eye::Right));
        } else {
            frame = views.Render(Viewpoint::Panorama(Eye::Left), moment, frameWidth, frameHeight, 2);
        }
        // Cells are filled along the row first: with 4 columns, index 5 lands in column 1 of row
        // 1, both counted from 0.
        sheet.Place(frame, (index % sizes.sheetColumns) * frameWidth, (index / sizes.sheetColumns) * frameHeight);
    }
    return sheet;
}

void WriteStills(const std::filesystem::path& media, const SampleSizes& sizes, const Views& views) {
    // The file names follow the pattern ID_thumb.jpg, from which WriteDocuments forms the address
    // without looking at the folder. A new entry needs its picture here under the same id.
    const auto thumb = [&](const std::string& file, const Viewpoint& viewpoint, const Moment& moment) {
        PictureFile::SaveJpeg(views.Render(viewpoint, moment, sizes.thumbWidth, sizes.thumbHeight, 2), media / file);
    };
    const Moment start = Moment::Video(0);
    thumb("meadow_360_thumb.jpg", Viewpoint::Window(glm::radians(-25.0f), glm::radians(4.0f), glm::radians(80.0f)),
          start);
    thumb("meadow_360_tb_thumb.jpg", Viewpoint::Window(glm::radians(42.0f), glm::radians(2.0f), glm::radians(70.0f)),
          start);
    thumb("meadow_180_sbs_thumb.jpg", Viewpoint::Window(0, glm::radians(6.0f), glm::radians(95.0f)), start);
    thumb("meadow_flat_thumb.jpg", FlatView, start);
    thumb("meadow_360_photo_thumb.jpg",
          Viewpoint::Window(glm::radians(125.0f), glm::radians(10.0f), glm::radians(85.0f)), Moment::Still());
    PictureFile::SaveJpeg(views.Render(Viewpoint::Panorama(Eye::Centre), Moment::Still(), 2 * sizes.photoHeight,
                                       sizes.photoHeight, sizes.photoHeight > 1024 ? 1 : 2),
                          media / "meadow_360_photo.jpg", 92);
    // The sheets are named ID_sheet.jpg after the entries that have a media-info document, which
    // is where their addresses are given.
    PictureFile::SaveJpeg(Sheet(sizes, views, false), media / "meadow_360_sheet.jpg");
    PictureFile::SaveJpeg(Sheet(sizes, views, true), media / "meadow_180_sbs_sheet.jpg");
}

// Turns "/media/a.jpg" into "@HOST@/media/a.jpg". The path must start with a slash, as none is
// added.
std::string Address(std::string_view path) { return std::string(SampleGenerator::HostPlaceholder) + std::string(path); }

Json Source(const std::filesystem::path& media, const std::string& file, const std::string& title, int width,
            int height, double seconds, const std::string& codec) {
    // Throws when the file doesn't exist, so a document can't list a video that was not written.
    const auto size = std::filesystem::file_size(media / file);
    Json source = {{"url", Address("/media/" + file)},
                   {"title", title},
                   {"codec", codec},
                   {"size", static_cast<std::int64_t>(size)}};
    // In bits per second: 5,000,000 bytes over 10 seconds give 4,000,000. A still passes 0
    // seconds, which leaves the key out and avoids dividing by zero.
    if (seconds > 0) source["bitrate"] = static_cast<std::int64_t>(static_cast<double>(size) * 8 / seconds);
    source["width"] = width;
    source["height"] = height;
    return source;
}

void Save(const Json& document, const std::filesystem::path& file) {
    std::ofstream output(file, std::ios::binary);
    output << document.dump(2) << '\n';
    // A stream that failed to open stays failed, so this one check covers opening as well as
    // writing.
    if (!output) throw std::runtime_error("cannot write " + file.string());
}

void WriteDocuments(const std::filesystem::path& folder, const SampleSizes& sizes) {
    const auto media = folder / "media";
    const auto videos = Videos(sizes);
    const double seconds = sizes.seconds;
    // The stem is compared together with the quality. By the stem alone, "meadow_360" would also
    // pick up the "meadow_360_tb" videos.
    const auto sources = [&](std::string_view stem) {
        Json list = Json::array();
        for (const auto& video : videos)
            if (video.file.starts_with(std::string(stem) + "_high") ||
                video.file.starts_with(std::string(stem) + "_low"))
                list.push_back(Source(media, video.file, video.title, video.width, video.height, seconds, "h264"));
        return list;
    };
    Json sphere = sources("meadow_360");
    // The plain sphere's videos are encoded without sound, so each quality points to the same
    // separate track.
    for (auto& source : sphere) source["audioUrl"] = Address("/media/meadow_360_audio.m4a");
    // The rows and columns come from the same sizes that Sheet lays its grid out with; a viewer
    // needs them to cut the sheet into frames.
    const auto timeline = [&](std::string_view file) {
        return Json{
            {"url", Address("/media/" + std::string(file))}, {"rows", sizes.sheetRows}, {"cols", sizes.sheetColumns}};
    };
    // A media-info document for an entry, at info/ID.json, with its preview sheet at media/ID_sheet.jpg.
    const auto info = [&](const std::string& id, const std::string& title, const std::string& angle,
                          const std::string& packing, const Json& list) {
        // The first source also serves as the document's own address, so the list must not be
        // empty.
        Save({{"id", id},
              {"url", list[0]["url"]},
              {"title", title},
              {"type", "video"},
              {"durationSeconds", sizes.seconds},
              {"format", {{"framePacking", packing}, {"angle", angle}}},
              {"sources", list},
              {"imageTimeline", timeline(id + "_sheet.jpg")}},
             folder / "info" / (id + ".json"));
        // The caller puts this address into the feed entry, which then leads to the document
        // instead of listing the videos itself.
        return Address("/info/" + id + ".json");
    };
    const std::string sphereTitle = "Meadow at noon";
    const std::string halfSphereTitle = "Front row in 3D";

    const auto item = [&](std::string id, std::string title, std::string description, std::string type,
                          std::string projection, std::string stereo, std::vector<std::string> tags) {
        // The id also decides the address of the card's picture. Anything but a video gets a
        // duration of 0.
        return Json{{"id", id},
                    {"title", title},
                    {"description", description},
                    {"thumb", Address("/media/" + id + "_thumb.jpg")},
                    {"type", type},
                    {"duration", type == "video" ? sizes.seconds : 0},
                    {"format", {{"projection", projection}, {"stereo", stereo}}},
                    {"tags", tags}};
    };
    Json items = Json::array();
    items.push_back(item("meadow_360", sphereTitle,
                         "A full 360° view under drifting clouds. Turn round to find the compass signs.", "video",
                         "360", "none", {"360"}));
    // An entry gives its media in one of two ways: through "metaUrl", as here, or directly in
    // "sources", as the next one does.
    items.back()["metaUrl"] = info("meadow_360", sphereTitle, "360", "none", sphere);
    items.push_back(item("meadow_360_tb", "Meadow in 3D",
                         "All round and in stereo, one eye above the other. The lanterns float close by.", "video",
                         "360", "TB", {"360", "3D"}));
    items.back()["sources"] = sources("meadow_360_tb");
    items.push_back(item("meadow_180_sbs", halfSphereTitle, "Half a sphere in stereo, the eyes side by side.", "video",
                         "180", "SBS", {"180", "3D"}));
    items.back()["metaUrl"] = info("meadow_180_sbs", halfSphereTitle, "180", "SBS", sources("meadow_180_sbs"));
    items.push_back(item("meadow_flat", "Along the path", "A plain video looking north along the sandy path.", "video",
                         "flat", "none", {"flat"}));
    items.back()["sources"] = sources("meadow_flat");
    items.push_back(item("meadow_360_photo", "Meadow panorama", "A still 360° photo of the whole meadow.", "image",
                         "360", "none", {"360", "photo"}));
    // The photo has just one source, yet it goes into an array so that "sources" has the same
    // shape in each entry.
    items.back()["sources"] = Json::array(
        {Source(media, "meadow_360_photo.jpg", fmt::format("{}x{}", 2 * sizes.photoHeight, sizes.photoHeight),
                2 * sizes.photoHeight, sizes.photoHeight, 0, "jpeg")});
    Save({{"message", "OK"}, {"data", {{"title", "Samples"}, {"items", items}}}}, folder / SampleGenerator::FeedFile);
}

} // namespace

void SampleGenerator::Generate(const std::filesystem::path& folder, const SampleSizes& sizes,
                               const std::function<void(std::string_view)>& progress) {
    std::filesystem::create_directories(folder / "media");
    std::filesystem::create_directories(folder / "info");
    const Landscape landscape;
    const Views views(landscape);
    progress("rendering and encoding the videos");
    EncodeVideos(folder / "media", sizes, landscape, progress);
    progress("rendering the photo, the preview sheets and the cards' pictures");
    WriteStills(folder / "media", sizes, views);
    // Must follow the two steps above, since it reads the size of each media file.
    WriteDocuments(folder, sizes);
}

} // namespace Samples
