/*
 * Runs short sequences of calls on the models and compares the complete list of signals they
 * cause, most of them written with the model's state at that moment. Models puts the models on one
 * bus with one journal, the table pairs each sequence with its expected journal, and the loop at
 * the end plays every row on a fresh set. As the lists are compared whole, a signal too many, too
 * few or out of order fails the row.
 */
#include "core/models/CollectionModel.h"
#include "core/models/DisplayModel.h"
#include "core/models/LibraryModel.h"
#include "core/models/PreferencesModel.h"
#include "core/models/TheaterModel.h"
#include "core/models/VolumeModel.h"

#include "ModelTesting.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace Vesk::Models;
using Vesk::Data::ProjectionType;
using Vesk::Data::StereoPacking;

namespace {

// Every emitting model on one bus, with each change signal written into the journal, and the state a signal's
// handler sees.
struct Models {
    // Comes first because the initialisers below make their models from it; it is also the last of
    // these members to be destroyed.
    ModelContext context;
    std::shared_ptr<DisplayModel> display = context.Make<DisplayModel>();
    std::shared_ptr<TheaterModel> theater = context.Make<TheaterModel>();
    std::shared_ptr<VolumeModel> volume = context.Make<VolumeModel>();
    std::shared_ptr<PreferencesModel> preferences = context.Make<PreferencesModel>();
    std::shared_ptr<CollectionModel> collection = context.Make<CollectionModel>();
    std::shared_ptr<LibraryModel> library = context.Make<LibraryModel>();

    // The handlers read the models through this, in the middle of the dispatch, so a journal line
    // shows the new value only if the model stores it before it emits. They also tie the object to
    // its address: it must not be copied or moved.
    Models() {
        context.Listen<DisplayModel::DisplayTypeChanged>(
            "DisplayTypeChanged", [this] { return std::string(EnumName(display->CurrentDisplayType())); });
        context.Listen<DisplayModel::AspectRatioChanged>("AspectRatioChanged", [this] {
            return fmt::format("{:.1f}x{:.1f}", display->DisplayWidth(), display->DisplayHeight());
        });
        context.Listen<DisplayModel::StereoChanged>("StereoChanged", [this] {
            return fmt::format("{} {}", display->StereoPacking(), display->IsStereoEnabled() ? "on" : "off");
        });
        context.Listen<TheaterModel::MediaStaged>("MediaStaged",
                                                  [this] { return theater->StagedMedia().title.value_or("?"); });
        context.Listen<VolumeChanged>("VolumeChanged", [this] { return fmt::format("{:.2f}", volume->Volume()); });
        context.Listen<ThemePreferenceChanged>("ThemePreferenceChanged",
                                               [this] { return std::string(EnumName(preferences->ColorThemeType())); });
        context.Listen<InvertDragChanged>("InvertDragChanged", [this] {
            return fmt::format("{}{}", preferences->InvertDragX() ? "x" : "-", preferences->InvertDragY() ? "y" : "-");
        });
        // The quotes make an empty title visible in the journal.
        context.Listen<CollectionModel::Changed>("CollectionChanged",
                                                 [this] { return "'" + collection->Title() + "'"; });
        context.Listen<LibraryModel::Changed>("LibraryChanged");
    }
};

Vesk::Data::MediaInfo Titled(std::string title) {
    Vesk::Data::MediaInfo info;
    info.title = std::move(title);
    return info;
}

// One row: label names it in a failure, act makes the calls, and signals is the whole journal
// expected, empty when nothing may be emitted.
struct Case {
    std::string label;
    std::function<void(Models&)> act;
    std::vector<std::string> signals;
};

TEST(ChangeSignalsTest, EmittedExactlyOnTheChangesThatCount) {
    const std::vector<Case> cases = {
        {"display type from None",
         [](Models& m) {
             m.display->SetDisplayType(DisplayType::Flat);
             m.display->SetDisplayType(DisplayType::Flat);
         },
         {"DisplayTypeChanged Flat"}},
        {"None while None does nothing", [](Models& m) { m.display->SetDisplayType(DisplayType::None); }, {}},
        {"None while Flat is stored as Flat and emits again",
         [](Models& m) {
             m.display->SetDisplayType(DisplayType::Flat);
             m.display->SetDisplayType(DisplayType::None);
         },
         {"DisplayTypeChanged Flat", "DisplayTypeChanged Flat"}},
        {"projections",
         [](Models& m) {
             // Four calls give three signals: Undefined and Flat, coming after D180, end in Flat
             // with a single signal between them.
             m.display->SetupDisplayTypeFor(ProjectionType::Equirectangular360);
             m.display->SetupDisplayTypeFor(ProjectionType::Equirectangular180);
             m.display->SetupDisplayTypeFor(ProjectionType::Undefined);
             m.display->SetupDisplayTypeFor(ProjectionType::Flat);
         },
         {"DisplayTypeChanged D360", "DisplayTypeChanged D180", "DisplayTypeChanged Flat"}},
        {"every size update emits",
         [](Models& m) {
             // The display size is a hundredth of the given one: 1920 by 1080 becomes 19.2 by
             // 10.8. A height of 0 does not give 10.0 by 0.0 but 16.2 by 10.8, a 3:2 shape.
             m.display->UpdateSize(1920, 1080);
             m.display->UpdateSize(1920, 1080);
             m.display->UpdateSize(1000, 0);
         },
         {"AspectRatioChanged 19.2x10.8", "AspectRatioChanged 19.2x10.8", "AspectRatioChanged 16.2x10.8"}},
        {"stereo packing and stereo on share one signal",
         [](Models& m) {
             // Only two of the six calls change anything: a new model already has Mono packing and
             // stereo off, and repeats are silent.
             m.display->SetStereoPacking(StereoPacking::Mono);
             m.display->SetStereoPacking(StereoPacking::TopBottom);
             m.display->SetStereoPacking(StereoPacking::TopBottom);
             m.display->SetStereoEnabled(false);
             m.display->SetStereoEnabled(true);
             m.display->SetStereoEnabled(true);
         },
         {"StereoChanged TopBottom off", "StereoChanged TopBottom on"}},
        {"each staging emits, clearing does not",
         [](Models& m) {
             m.theater->StageMedia(Titled("first"));
             m.theater->StageMedia(Titled("second"));
             m.theater->ClearMedia();
             m.theater->ClearMedia();
         },
         {"MediaStaged first", "MediaStaged second"}},
        {"volume limits and real changes",
         [](Models& m) {
             // Silent, as 0.5 is where a new model starts. Next, 1.5 and -1 are brought to the
             // limits 1 and 0, and NaN causes no signal.
             m.volume->SetVolume(0.5f);
             m.volume->SetVolume(1.5f);
             m.volume->SetVolume(-1);
             m.volume->SetVolume(std::numeric_limits<float>::quiet_NaN());
         },
         {"VolumeChanged 1.00", "VolumeChanged 0.00"}},
        {"mute restores the last audible volume",
         [](Models& m) {
             // Unmuting at 0.7 is silent. Muting drops to 0 but remembers 0.7, the second mute
             // neither emits nor overwrites that value with 0, and unmuting brings 0.7 back.
             m.volume->SetVolume(0.7f);
             m.volume->SetMute(false);
             m.volume->SetMute(true);
             m.volume->SetMute(true);
             m.volume->SetMute(false);
         },
         {"VolumeChanged 0.70", "VolumeChanged 0.00", "VolumeChanged 0.70"}},
        {"unmute after setting 0 returns to the default",
         [](Models& m) {
             // Volume 0 counts as muted even though SetMute(true) was never called, so unmuting
             // has work to do.
             m.volume->SetVolume(0);
             m.volume->SetMute(false);
         },
         {"VolumeChanged 0.00", "VolumeChanged 0.50"}},
        {"theme only on a change",
         [](Models& m) {
             m.preferences->SetTheme(ThemeType::Dark);
             m.preferences->SetTheme(ThemeType::Dark);
             m.preferences->SetTheme(ThemeType::Light);
         },
         {"ThemePreferenceChanged Dark", "ThemePreferenceChanged Light"}},
        {"both drag axes share one signal",
         [](Models& m) {
             // The handler shows both axes, so the second signal reads xy although only X changed
             // then. Setting X to false is silent because it starts out false.
             m.preferences->SetInvertDragY(true);
             m.preferences->SetInvertDragY(true);
             m.preferences->SetInvertDragX(false);
             m.preferences->SetInvertDragX(true);
         },
         {"InvertDragChanged -y", "InvertDragChanged xy"}},
        {"collections emit on every set, an absent title as empty",
         [](Models& m) {
             m.collection->SetCollection(std::nullopt, {});
             m.collection->SetCollection("Home", {});
             m.library->SetItems(std::vector<Vesk::Data::MediaItem>(2));
         },
         {"CollectionChanged ''", "CollectionChanged 'Home'", "LibraryChanged"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A new set for each row, so that no volume, theme or journal line carries over.
        Models models;
        c.act(models);
        EXPECT_EQ(models.context.journal, c.signals);
    }
}

} // namespace
