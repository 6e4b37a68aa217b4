#include "LogRecorder.h"
#include "ServiceScene.h"

#include "core/models/PreferencesModel.h"
#include "core/services/PreferencesService.h"
#include "platform/device/Preferences.h"
#include "platform/scene/Time.h"

#include <gmock/gmock.h>

#include <stdexcept>

using namespace Vesk;

namespace {

// An in-memory store that notes the scaled time of each save and fails its saves while told to.
class NotingStore final : public Platform::IPreferenceStore {
public:
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        return _values.GetString(key, defaultValue);
    }
    int GetInt(std::string_view key, int defaultValue) const override { return _values.GetInt(key, defaultValue); }
    float GetFloat(std::string_view key, float defaultValue) const override {
        return _values.GetFloat(key, defaultValue);
    }
    void SetString(std::string_view key, std::string_view value) override { _values.SetString(key, value); }
    void SetInt(std::string_view key, int value) override { _values.SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { _values.SetFloat(key, value); }
    bool HasKey(std::string_view key) const override { return _values.HasKey(key); }
    void DeleteKey(std::string_view key) override { _values.DeleteKey(key); }
    void DeleteAll() override { _values.DeleteAll(); }
    void Save() override {
        if (failing) throw std::runtime_error("the disk is full");
        saves.push_back(Platform::Time::ScaledTime());
    }
    std::string Name() const override { return "noting"; }

    bool failing = false;
    std::vector<double> saves;

private:
    Platform::MemoryPreferenceStore _values;
};

enum class Act { Change, Pause, Quit, Fail, Recover };

struct Step {
    double at; // seconds of scaled time
    Act act;
};

struct Timeline {
    const char* name;
    std::vector<Step> steps;
    std::vector<double> saves;
};

void PrintTo(const Timeline& timeline, std::ostream* out) { *out << timeline.name; }

class PreferencesServiceTest : public ServiceScene {
protected:
    PreferencesServiceTest() {
        Platform::Preferences::Install(&store);
        preferences = Get<Models::PreferencesModel>();
        // The model is the one of the whole run; each test begins with nothing to save.
        preferences->Save();
        store.saves.clear();
        AddService<Services::PreferencesService>();
        scene.Load();
    }
    ~PreferencesServiceTest() override { Platform::Preferences::Install(nullptr); }

    // Plays the steps out over frames of FrameSeconds, on from where the last call ended, until `end`. A change
    // happens in the frame of its time before that frame's work; a pause (and the resume after it) or the quit
    // after it.
    void Play(const std::vector<Step>& steps, double end) {
        auto next = steps.begin();
        for (; _now + FrameSeconds <= end;) {
            _now += FrameSeconds;
            std::vector<Act> afterwards;
            for (; next != steps.end() && next->at <= _now; ++next) {
                if (next->act == Act::Change) preferences->SetInvertDragX(!preferences->InvertDragX());
                if (next->act == Act::Fail) store.failing = true;
                if (next->act == Act::Recover) store.failing = false;
                if (next->act == Act::Pause || next->act == Act::Quit) afterwards.push_back(next->act);
            }
            Frame();
            for (const Act act : afterwards) {
                if (act == Act::Quit) scene.Quit();
                if (act == Act::Pause) {
                    scene.SetPaused(true);
                    scene.SetPaused(false);
                }
            }
        }
    }

    NotingStore store;
    std::shared_ptr<Models::PreferencesModel> preferences;

private:
    double _now = 0;
};

class PreferencesTimeline : public PreferencesServiceTest, public testing::WithParamInterface<Timeline> {};

TEST_P(PreferencesTimeline, SavesAtOnceOrWhenTheCooldownEnds) {
    Play(GetParam().steps, 21);
    EXPECT_EQ(store.saves, GetParam().saves);
    EXPECT_FALSE(preferences->IsDirty());
}

using enum Act;
const Timeline Timelines[] = {
    // Within the first five seconds the cooldown path saves; a change during the cooldown waits for its end,
    // where the check saves directly, as no direct save happened yet.
    {"EarlyChanges", {{2, Change}, {4, Change}}, {2, 7}},
    {"DirectThenCooldown", {{10, Change}, {12, Change}, {13, Change}}, {10, 12, 17}},
    // Exactly five seconds after a direct save is not more than five: the cooldown path, which holds the change
    // at 16 until 20.
    {"FiveSecondsAreNotMore", {{10, Change}, {15, Change}, {16, Change}}, {10, 15, 20}},
    {"PauseDuringCooldown", {{2, Change}, {3, Change}, {3, Pause}}, {2, 3}},
    {"QuitDuringCooldown", {{2, Change}, {3, Change}, {3, Quit}}, {2, 3}},
    {"NothingChanged", {{1, Pause}, {2, Quit}}, {}},
};

INSTANTIATE_TEST_SUITE_P(Preferences, PreferencesTimeline, testing::ValuesIn(Timelines),
                         [](const testing::TestParamInfo<Timeline>& info) { return info.param.name; });

TEST_F(PreferencesServiceTest, AFailedSaveIsLoggedStaysUnsavedAndIsTriedAgain) {
    LogRecorder log;
    // The cooldown's save at 2 fails; the cooldown still ends at 7, where the check saves directly.
    Play({{1.5, Fail}, {2, Change}, {6, Recover}}, 8);
    EXPECT_EQ(store.saves, (std::vector<double>{7}));
    EXPECT_FALSE(preferences->IsDirty());
    EXPECT_TRUE(log.Contains("[PreferencesModel] Save failed, the preferences stay unsaved: the disk is full"));

    // A direct save that fails leaves the record dirty, and the next frame's check tries again through a
    // cooldown.
    Play({{13, Fail}, {13, Change}, {13.125, Recover}}, 14);
    EXPECT_EQ(store.saves, (std::vector<double>{7, 13.125}));
    EXPECT_FALSE(preferences->IsDirty());
}

} // namespace
