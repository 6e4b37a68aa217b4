// The picture the app draws, pixel by pixel, against an independent reprojection of the same medium: FFmpeg's
// v360 filter turns a synthetic panorama into the view the camera should see. Photos and videos, whole and
// half panoramas, mono and both stereo packings, seen ahead, across the seam, near a pole, turned and zoomed.
// The pattern's colours follow the longitude in a full circle of hue and the latitude in blue, and the right
// eye's picture is the left's turned by half a circle, so a mirrored, shifted or wrong-eye view fails.

#include "FrameTools.h"
#include "RunningApp.h"
#include "TemporaryFolder.h"

#include "core/events/DisplayEvents.h"
#include "core/events/MediaEvents.h"
#include "core/events/NavigationEvents.h"
#include "core/models/CameraModel.h"
#include "core/models/DisplayModel.h"
#include "core/models/PlayerModel.h"
#include "platform/base/Math.h"
#include "viewing/camera/CameraHandle.h"
#include "viewing/camera/DisplayHandle.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Vesk::Data::StereoPacking;

constexpr int Width = 320;
constexpr int Height = 180;

// The pattern's colour, 0 to 255 a channel, at (u, v) of one eye's picture, v from the bottom; `eye` 1 turns
// it by half a circle.
std::string PatternExpression(int eye) {
    const std::string phase = fmt::format("2*PI*(X/W+{})", eye * 0.5);
    return fmt::format("geq=r='128+110*cos({0})':g='128+110*sin({0})':b='40+175*(1-Y/H)'", phase);
}

struct Colour {
    int r, g, b;
};

Colour PatternAt(double u, double v) {
    return {static_cast<int>(std::lround(128 + 110 * std::cos(2 * M_PI * u))),
            static_cast<int>(std::lround(128 + 110 * std::sin(2 * M_PI * u))),
            static_cast<int>(std::lround(40 + 175 * v))};
}

enum class Kind { Photo, Video };
enum class Coverage { Full, Half };

struct Medium {
    Kind kind;
    Coverage coverage;
    StereoPacking packing;
};

std::string Describe(const Medium& medium) {
    return fmt::format("{} {} {}", medium.kind == Kind::Photo ? "photo" : "video",
                       medium.coverage == Coverage::Full ? "360" : "180", EnumName(medium.packing));
}

// A view of the camera: degrees, positive pitch looking down, positive yaw to the right; vertical field.
struct View {
    const char* name;
    float yaw;
    float pitch;
    float fieldOfView;
};

// How far a drawn frame is from a reference: the share of pixels off by more than 40 in a channel, and the
// mean difference of all channels.
struct Distance {
    double farShare = 1;
    double mean = 255;
    bool Close() const { return farShare < 0.03 && mean < 9; }
};

Distance Compare(const std::vector<std::uint8_t>& drawnRgba, const std::vector<std::uint8_t>& referenceRgb) {
    if (referenceRgb.size() != static_cast<size_t>(Width * Height * 3) ||
        drawnRgba.size() != static_cast<size_t>(Width * Height * 4))
        return {};
    long far = 0;
    double total = 0;
    for (int pixel = 0; pixel < Width * Height; ++pixel) {
        int worst = 0;
        for (int channel = 0; channel < 3; ++channel) {
            const int difference = std::abs(drawnRgba[static_cast<size_t>(pixel * 4 + channel)] -
                                            referenceRgb[static_cast<size_t>(pixel * 3 + channel)]);
            worst = std::max(worst, difference);
            total += difference;
        }
        if (worst > 40) ++far;
    }
    return {static_cast<double>(far) / (Width * Height), total / (Width * Height * 3)};
}

std::vector<std::uint8_t> Mirrored(const std::vector<std::uint8_t>& rgb) {
    std::vector<std::uint8_t> mirrored(rgb.size());
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            for (int channel = 0; channel < 3; ++channel)
                mirrored[static_cast<size_t>((y * Width + x) * 3 + channel)] =
                    rgb[static_cast<size_t>((y * Width + (Width - 1 - x)) * 3 + channel)];
    return mirrored;
}

class PanoramaMedia {
public:
    // The files of each eye's picture, each 2:1 for a whole panorama and 1:1 for a half one.
    PanoramaMedia() {
        for (const Coverage coverage : {Coverage::Full, Coverage::Half})
            for (int eye = 0; eye < 2; ++eye) {
                const int side = 512;
                const int width = coverage == Coverage::Full ? 2 * side : side;
                ok = ok && Shell(fmt::format("ffmpeg -y -f lavfi -i color=c=black:s={}x{} -frames:v 1 -vf \"{}\" '{}'",
                                             width, side, PatternExpression(eye), Eye(coverage, eye).string()));
            }
    }

    std::filesystem::path Eye(Coverage coverage, int eye) const {
        return _folder / fmt::format("eye{}-{}.png", eye, coverage == Coverage::Full ? "360" : "180");
    }

    // The medium's file, made on first use: both eyes stacked as its packing says.
    std::string Make(const Medium& medium) {
        const std::string name = fmt::format("pano-{}-{}-{}.{}", medium.coverage == Coverage::Full ? "360" : "180",
                                             static_cast<int>(medium.packing), medium.kind == Kind::Photo ? "p" : "v",
                                             medium.kind == Kind::Photo ? "png" : "mp4");
        const auto file = _folder / name;
        if (std::filesystem::exists(file)) return file.string();
        const std::string left = Eye(medium.coverage, 0).string(), right = Eye(medium.coverage, 1).string();
        const bool video = medium.kind == Kind::Video;
        const std::string loop = video ? "-loop 1 -framerate 10" : "";
        std::string pictures = fmt::format("{} -i '{}'", loop, left);
        std::string graph = video ? "scale=out_color_matrix=bt709:out_range=tv" : "null";
        if (medium.packing != StereoPacking::Mono) {
            pictures += fmt::format(" {} -i '{}'", loop, right);
            graph = fmt::format("[0][1]{},{}", medium.packing == StereoPacking::TopBottom ? "vstack" : "hstack", graph);
        }
        const std::string filter = fmt::format("-filter_complex \"{}\"", graph);
        const std::string output =
            video ? fmt::format("-c:v libx264 -preset ultrafast -crf 12 -pix_fmt yuv420p -colorspace bt709 "
                                "-color_primaries bt709 -color_trc bt709 -color_range tv -r 10 -t 10 '{}'",
                                file.string())
                  : fmt::format("-frames:v 1 '{}'", file.string());
        if (!Shell(fmt::format("ffmpeg -y {} {} {}", pictures, filter, output))) return {};
        return file.string();
    }

    // What the camera sees of one eye's picture, as rows of RGB from the top.
    std::vector<std::uint8_t> Reference(Coverage coverage, int eye, const View& view, float extraYaw = 0) const {
        const double aspect = static_cast<double>(Width) / Height;
        const double horizontal = 2 * std::atan(std::tan(view.fieldOfView / 2 * M_PI / 180) * aspect) * 180 / M_PI;
        const auto out = _folder / "reference.rgb";
        // v360 turns up for a positive pitch, where the camera looks down.
        const bool made = Shell(
            fmt::format("ffmpeg -y -i '{}' -vf \"v360=input={}:output=flat:h_fov={}:v_fov={}:yaw={}:pitch={}:w={}:h={}:"
                        "interp=linear,format=rgb24\" -f rawvideo '{}'",
                        Eye(coverage, eye).string(), coverage == Coverage::Full ? "equirect" : "hequirect", horizontal,
                        view.fieldOfView, view.yaw + extraYaw, -view.pitch, Width, Height, out.string()));
        if (!made) return {};
        std::ifstream stream(out, std::ios::binary);
        std::vector<std::uint8_t> rgb{std::istreambuf_iterator<char>(stream), {}};
        if (coverage == Coverage::Half && rgb.size() == static_cast<size_t>(Width * Height * 3)) BlackBehind(rgb, view);
        return rgb;
    }

    bool ok = true;

private:
    // v360 stretches a half panorama's edge over the back half; there the app shows black.
    static void BlackBehind(std::vector<std::uint8_t>& rgb, const View& view) {
        const double aspect = static_cast<double>(Width) / Height;
        const double vertical = std::tan(view.fieldOfView / 2 * M_PI / 180);
        const Platform::Quat turn = Platform::FromEuler({view.pitch, view.yaw, 0});
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                const Platform::Vec3 ray(static_cast<float>((2 * (x + 0.5) / Width - 1) * vertical * aspect),
                                         static_cast<float>((1 - 2 * (y + 0.5) / Height) * vertical), 1.0f);
                if ((turn * ray).z < 0)
                    for (int channel = 0; channel < 3; ++channel)
                        rgb[static_cast<size_t>((y * Width + x) * 3 + channel)] = 0;
            }
    }

    TemporaryFolder _holder;
    std::filesystem::path _folder = _holder.Path();
};

class PanoramaJourney : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(media.ok) << "ffmpeg made no test panoramas"; }

    // Opens the medium as the user's file, shown on the panorama of its coverage with its packing.
    void Open(const Medium& medium) {
        const std::string file = media.Make(medium);
        ASSERT_FALSE(file.empty()) << "ffmpeg made no " << Describe(medium);
        const auto player = app.Get<Vesk::Models::PlayerModel>();
        app.Emit(Vesk::Events::OpenMediaUrl{.path = file,
                                            .type = medium.kind == Kind::Photo ? Vesk::Data::MediaType::Image
                                                                               : Vesk::Data::MediaType::Video});
        ASSERT_TRUE(app.StepUntil([&] {
            return player->CurrentMediaUrl() == file && player->IsPlaying && !player->IsLoading;
        })) << Describe(medium)
            << " does not play";
        // As the user does, in the player's settings once the medium plays: a new medium takes the format its
        // address tells, and the file names here tell none.
        app.Emit(
            Vesk::Events::SelectDisplayType{medium.coverage == Coverage::Full ? DisplayType::D360 : DisplayType::D180});
        app.Emit(Vesk::Events::SelectStereoPacking{medium.packing});
        ASSERT_TRUE(app.StepUntil([&] { return app.PlayerControlsGone(); })) << "the player's controls stay";
    }

    // Where a drag and a pinch would leave the view: the display turned against the yaw, the camera rig
    // tilted by the pitch, and the field of view in the camera's model.
    void Look(const View& view) {
        auto& scene = app.Host().GetScene();
        auto* display = scene.FindObjectOfType<DisplayHandle>();
        auto* rig = scene.FindObjectOfType<Vesk::ScreenControl::CameraHandle>();
        ASSERT_NE(display, nullptr);
        ASSERT_NE(rig, nullptr);
        display->SetYaw(-view.yaw);
        rig->SetPitch(view.pitch);
        app.Get<Vesk::Models::CameraModel>()->SetFOV(view.fieldOfView);
    }

    // Steps until the drawn frame is close to the reference; the distance of the last frame.
    Distance Settle(const std::vector<std::uint8_t>& reference) {
        Distance distance;
        app.StepUntil(
            [&] {
                const auto& frame = app.Host().LastDrawnFrame();
                if (!frame) return false;
                distance = Compare(frame->rgba, reference);
                return distance.Close();
            },
            std::chrono::seconds(8));
        return distance;
    }

    void CheckView(const Medium& medium, const View& view) {
        SCOPED_TRACE(fmt::format("{}, looking {}", Describe(medium), view.name));
        Look(view);
        const auto reference = media.Reference(medium.coverage, 0, view);
        ASSERT_FALSE(reference.empty());
        const Distance distance = Settle(reference);
        EXPECT_TRUE(distance.Close()) << fmt::format("{:.1f}% of pixels far off, mean difference {:.1f}",
                                                     distance.farShare * 100, distance.mean);
        const auto& frame = *app.Host().LastDrawnFrame();
        SaveShot(frame, fmt::format("{}-{}", Describe(medium), view.name));
        if (view.yaw == 180) {
            // The seam runs down the middle column: no line of another colour there.
            int worst = 0;
            for (int y = 0; y < Height; ++y)
                for (int channel = 0; channel < 3; ++channel)
                    worst = std::max(worst,
                                     std::abs(frame.At(Width / 2, y)[static_cast<size_t>(channel)] -
                                              reference[static_cast<size_t>((y * Width + Width / 2) * 3 + channel)]));
            EXPECT_LT(worst, 40) << "at the seam";
        }

        // The middle of the view, from the pattern itself: this pins the direction of yaw and pitch.
        const double half = medium.coverage == Coverage::Full ? 360 : 180;
        const double u = 0.5 + view.yaw / half;
        const double v = 0.5 - view.pitch / 180.0;
        if (u > 0.02 && u < 0.98) {
            const Colour expected = PatternAt(u, v);
            const auto middle = frame.At(Width / 2, Height / 2);
            EXPECT_NEAR(middle[0], expected.r, 24);
            EXPECT_NEAR(middle[1], expected.g, 24);
            EXPECT_NEAR(middle[2], expected.b, 24);
        }

        // What a wrong mapping would show is far from what is drawn.
        EXPECT_FALSE(Compare(frame.rgba, media.Reference(medium.coverage, 0, view, 90)).Close()) << "turned by 90°";
        if (view.yaw == 0) {
            EXPECT_FALSE(Compare(frame.rgba, Mirrored(reference)).Close()) << "mirrored";
        }
        if (medium.packing != StereoPacking::Mono) {
            EXPECT_FALSE(Compare(frame.rgba, media.Reference(medium.coverage, 1, view)).Close()) << "right eye";
        }
    }

    PanoramaMedia media;
    RunningApp app{{}, {}, {Width, Height}};
};

constexpr View Ahead{"ahead", 0, 0, 90};
constexpr View AcrossTheSeam{"across the seam", 180, 10, 90};
constexpr View AtTheEdge{"at the edge", 75, 0, 90};
constexpr View NearThePole{"near the pole", 20, -70, 90};
constexpr View Dragged{"dragged", -40, 25, 90};
constexpr View Pinched{"pinched", 30, -10, 45};

TEST_F(PanoramaJourney, EveryPanoramaIsDrawnAsTheReprojectionShowsIt) {
    for (const Kind kind : {Kind::Photo, Kind::Video}) {
        for (const StereoPacking packing : {StereoPacking::Mono, StereoPacking::TopBottom, StereoPacking::LeftRight}) {
            const Medium full{kind, Coverage::Full, packing};
            Open(full);
            if (HasFatalFailure()) return;
            for (const View& view : {Ahead, AcrossTheSeam, NearThePole}) CheckView(full, view);
            if (packing == StereoPacking::Mono)
                for (const View& view : {Dragged, Pinched}) CheckView(full, view);
            if (packing == StereoPacking::TopBottom) {
                // Outside VR the left eye is shown, also with stereo viewing on.
                const auto display = app.Get<Vesk::Models::DisplayModel>();
                display->SetStereoEnabled(true);
                CheckView(full, Ahead);
                display->SetStereoEnabled(false);
            }

            const Medium half{kind, Coverage::Half, packing};
            Open(half);
            if (HasFatalFailure()) return;
            for (const View& view : {Ahead, AtTheEdge, NearThePole}) CheckView(half, view);
        }
    }
}

} // namespace
