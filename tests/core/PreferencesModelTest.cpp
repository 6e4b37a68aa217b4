#include "core/models/PreferencesModel.h"

#include "LogRecorder.h"
#include "ModelTesting.h"
#include "PreferenceStoreScope.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Vesk::Models;

namespace {

// A store whose next saves fail, as a full disk would.
class FailingStore final : public Platform::IPreferenceStore {
public:
    int failuresLeft = 0;
    Platform::MemoryPreferenceStore memory;

    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return memory.GetString(key, fallback);
    }
    int GetInt(std::string_view key, int fallback) const override { return memory.GetInt(key, fallback); }
    float GetFloat(std::string_view key, float fallback) const override { return memory.GetFloat(key, fallback); }
    void SetString(std::string_view key, std::string_view value) override { memory.SetString(key, value); }
    void SetInt(std::string_view key, int value) override { memory.SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { memory.SetFloat(key, value); }
    bool HasKey(std::string_view key) const override { return memory.HasKey(key); }
    void DeleteKey(std::string_view key) override { memory.DeleteKey(key); }
    void DeleteAll() override { memory.DeleteAll(); }
    void Save() override {
        if (failuresLeft > 0) {
            --failuresLeft;
            throw std::runtime_error("disk full");
        }
    }
    std::string Name() const override { return "failing"; }
};

TEST(PreferencesModelTest, SaveAndLoadRoundTrip) {
    PreferenceStoreScope preferences;
    ModelContext context;
    auto saved = context.Make<PreferencesModel>();
    saved->SetTheme(ThemeType::Dark);
    saved->Save();
    EXPECT_FALSE(saved->IsDirty());
    EXPECT_EQ(preferences.store.GetString("preferences"),
              R"({"_colorThemeType":1,"_invertDragX":false,"_invertDragY":false})");

    saved->SetInvertDragY(true);
    saved->Save();
    context.Listen<ThemePreferenceChanged>("ThemePreferenceChanged");
    context.Listen<InvertDragChanged>("InvertDragChanged");
    auto loaded = context.Make<PreferencesModel>();
    loaded->Load();
    EXPECT_EQ(loaded->ColorThemeType(), ThemeType::Dark);
    EXPECT_FALSE(loaded->InvertDragX());
    EXPECT_TRUE(loaded->InvertDragY());
    // Loading is not a change: nothing to save, nobody to tell.
    EXPECT_FALSE(loaded->IsDirty());
    EXPECT_TRUE(context.journal.empty());
}

TEST(PreferencesModelTest, BrokenOrUnknownStoredValues) {
    struct Case {
        std::optional<std::string> stored;
        ThemeType theme;
        bool invertX;
        bool invertY;
    };
    const std::vector<Case> cases = {
        {std::nullopt, ThemeType::Light, false, false},
        {"", ThemeType::Light, false, false},
        {"not json", ThemeType::Light, false, false},
        {"[1,2]", ThemeType::Light, false, false},
        {R"({"_colorThemeType":1,"_invertDragX":true)", ThemeType::Light, false, false},
        {R"({"_invertDragY":true})", ThemeType::Light, false, true},
        {R"({"_colorThemeType":7,"_invertDragX":true})", ThemeType::Light, true, false},
        {R"({"_colorThemeType":-1})", ThemeType::Light, false, false},
        {R"({"_colorThemeType":"dark","_invertDragX":"yes"})", ThemeType::Light, false, false},
        {R"({"_colorThemeType":1.9,"extra":{"a":[]},"isDirty":true})", ThemeType::Dark, false, false},
        {R"({"_colorThemeType":null,"_invertDragY":true})", ThemeType::Light, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or("(absent)"));
        PreferenceStoreScope preferences;
        if (c.stored) preferences.store.SetString("preferences", *c.stored);
        ModelContext context;
        auto model = context.Make<PreferencesModel>();
        EXPECT_NO_THROW(model->Load());
        EXPECT_EQ(model->ColorThemeType(), c.theme);
        EXPECT_EQ(model->InvertDragX(), c.invertX);
        EXPECT_EQ(model->InvertDragY(), c.invertY);
        EXPECT_FALSE(model->IsDirty());
    }
}

TEST(PreferencesModelTest, AFailedSaveStaysDirtyAndTheNextSaveGoesThrough) {
    FailingStore store;
    store.failuresLeft = 1;
    Platform::Preferences::Install(&store);
    ModelContext context;
    auto model = context.Make<PreferencesModel>();
    model->SetTheme(ThemeType::Dark);
    {
        LogRecorder log;
        EXPECT_NO_THROW(model->Save());
        EXPECT_TRUE(model->IsDirty());
        EXPECT_TRUE(log.Contains("[PreferencesModel] Save failed"));
        EXPECT_TRUE(log.Contains("disk full"));
    }
    model->Save();
    EXPECT_FALSE(model->IsDirty());
    EXPECT_EQ(store.memory.GetString("preferences"),
              R"({"_colorThemeType":1,"_invertDragX":false,"_invertDragY":false})");
    Platform::Preferences::Install(nullptr);
}

} // namespace
