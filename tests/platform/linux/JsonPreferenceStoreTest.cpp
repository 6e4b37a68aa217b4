#include "platform/linux/JsonPreferenceStore.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"

#include "ConstrainedDisk.h"
#include "TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

using namespace Platform;
using ::testing::HasSubstr;

namespace {

class JsonPreferenceStoreTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return folder / "talvo-vesk" / "preferences.json"; }
    std::unique_ptr<JsonPreferenceStore> Open() { return std::make_unique<JsonPreferenceStore>(File(), clock); }

    TemporaryFolder folder;
    ManualClock clock;
};

TEST_F(JsonPreferenceStoreTest, ValuesSurviveAReopenEachAsItsOwnType) {
    {
        auto store = Open();
        store->SetString("locale", "fi-FI ääkköset");
        store->SetInt("bitrate", 3);
        store->SetFloat("whole", 3.0f);
        store->SetFloat("tenth", 0.1f);
        store->SetInt("negative", -2147483647 - 1);
        store->SetString("retyped", "text at first");
        store->SetFloat("retyped", 2.5f);
        store->SetInt("deleted", 1);
        store->DeleteKey("deleted");
        store->Save();
        store->WaitForWrites();
    }
    const std::string text = TemporaryFolder::ReadFile(File());
    EXPECT_THAT(text, HasSubstr("\"whole\": 3.0")) << "a float without a fraction must not turn into an int";
    EXPECT_THAT(text, HasSubstr("\"tenth\": 0.1,")) << "a float is written in its shortest form";

    auto store = Open();
    EXPECT_EQ(store->GetString("locale"), "fi-FI ääkköset");
    EXPECT_EQ(store->GetInt("bitrate"), 3);
    EXPECT_EQ(store->GetFloat("whole"), 3.0f);
    EXPECT_EQ(store->GetFloat("tenth"), 0.1f);
    EXPECT_EQ(store->GetInt("negative"), -2147483647 - 1);
    EXPECT_EQ(store->GetFloat("retyped"), 2.5f);
    EXPECT_FALSE(store->HasKey("deleted"));

    // A getter of another type sees its default: the types stay apart.
    EXPECT_EQ(store->GetFloat("bitrate", -1), -1);
    EXPECT_EQ(store->GetInt("whole", -1), -1);
    EXPECT_EQ(store->GetString("bitrate", "none"), "none");
    EXPECT_EQ(store->GetString("retyped", "none"), "none");
    EXPECT_EQ(store->GetInt("absent", 7), 7);

    store->DeleteAll();
    store->Save();
    store->WaitForWrites();
    EXPECT_FALSE(Open()->HasKey("locale"));
}

TEST_F(JsonPreferenceStoreTest, AnUnusableFileIsKeptAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::string contents;
        bool keptAside;
        std::vector<std::string> keys; // the keys the store then holds
    };
    const std::vector<Case> cases = {
        {"cut short", R"({"bitrate": 3, "loc)", true, {}},
        {"empty", "", true, {}},
        {"not an object", R"([1, 2])", true, {}},
        {"a number beyond any type", R"({"gaze": 44444444444E4443})", true, {}},
        {"too large", R"({"a": ")" + std::string(JsonPreferenceStore::MaximumFileBytes, 'x') + "\"}", true, {}},
        {"odd values among good ones",
         R"({"gaze": 1, "flag": true, "nested": {"a": 1}, "huge": 99999999999,
                                           "locale": "en"})",
         false,
         {"gaze", "locale"}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        std::filesystem::remove_all(File().parent_path());
        TemporaryFolder::WriteFile(File(), testCase.contents);
        int warnings = 0;
        const Log::ListenerScope listener(
            [&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });

        auto store = Open();
        EXPECT_GT(warnings, 0);
        auto broken = File();
        broken += ".broken";
        EXPECT_EQ(std::filesystem::exists(broken), testCase.keptAside);
        if (testCase.keptAside) {
            EXPECT_EQ(TemporaryFolder::ReadFile(broken), testCase.contents);
        }
        for (const auto* key : {"bitrate", "gaze", "flag", "nested", "huge", "locale", "a"})
            EXPECT_EQ(store->HasKey(key), std::ranges::count(testCase.keys, key) == 1) << key;

        store->SetInt("bitrate", 5);
        store.reset();
        EXPECT_EQ(Open()->GetInt("bitrate"), 5) << "a new file replaces the unusable one";
    }
}

TEST_F(JsonPreferenceStoreTest, ChangesAreWrittenAfterTheDelayAndAtPauseAndQuit) {
    Scene scene(clock);
    auto store = Open();
    store->AttachTo(scene);
    scene.Load();
    const auto step = [&](double seconds) {
        clock.Advance(seconds);
        scene.Tick();
        if (store) store->WaitForWrites();
    };
    const auto written = [&] { return Open()->GetInt("gaze", -1); };

    store->SetInt("gaze", 1);
    step(0.5);
    store->SetInt("gaze", 2); // a later change does not push the write further away
    step(0.4);
    EXPECT_FALSE(std::filesystem::exists(File())) << "nothing is written before the delay";
    step(0.2);
    EXPECT_EQ(written(), 2);

    store->SetInt("gaze", 3);
    scene.SetPaused(true);
    store->WaitForWrites();
    EXPECT_EQ(written(), 3) << "pausing writes at once";
    scene.SetPaused(false);

    store->SetInt("gaze", 4);
    scene.Quit();
    store->WaitForWrites();
    EXPECT_EQ(written(), 4) << "quitting writes at once";

    store.reset();
    step(2); // the frame goes on without the store
}

// The child rewrites the store in a loop, each time with a payload tied to its counter, until it is killed or
// runs out of rounds or time.
[[noreturn]] void RewriteUntilKilled(const std::filesystem::path& file) {
    ManualClock clock;
    JsonPreferenceStore store(file, clock);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int counter = 0; counter < 100000 && std::chrono::steady_clock::now() < end; ++counter) {
        store.SetInt("counter", counter);
        store.SetString("payload", std::string(50000, static_cast<char>('a' + counter % 26)));
        store.Save();
        store.WaitForWrites();
    }
    _exit(0);
}

int ReadCounter(const std::filesystem::path& file) {
    const auto document = nlohmann::json::parse(TemporaryFolder::ReadFile(file), nullptr, false);
    if (!document.is_object() || !document.contains("counter")) return -1;
    return document["counter"].get<int>();
}

TEST_F(JsonPreferenceStoreTest, KillingTheProcessWhileItWritesLeavesTheOldFileOrTheNewWhole) {
    std::mt19937 random(12345);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        std::filesystem::remove(File());
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) RewriteUntilKilled(File());

        // Let the child get some writes done, then kill it at a varying moment within a write.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (ReadCounter(File()) < 2 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended before it was killed";

        const auto document = nlohmann::json::parse(TemporaryFolder::ReadFile(File()), nullptr, false);
        ASSERT_TRUE(document.is_object()) << "the file does not parse";
        const int counter = document.at("counter").get<int>();
        EXPECT_GE(counter, 2);
        EXPECT_EQ(document.at("payload").get<std::string>(), std::string(50000, static_cast<char>('a' + counter % 26)));
    }
}

// A save that the disk refuses, full or read-only, leaves the file as it was and no temporary file beside it.
TEST_F(JsonPreferenceStoreTest, ASaveThatTheDiskRefusesKeepsTheFileAsItWas) {
    const std::string before = R"({"locale": "fi"})";
    for (const auto state : {ConstrainedDisk::State::Full, ConstrainedDisk::State::ReadOnly}) {
        SCOPED_TRACE(state == ConstrainedDisk::State::Full ? "full" : "read-only");
        const int status = ConstrainedDisk::Run(
            folder.Path(), state,
            [&](const std::filesystem::path&) {
                std::filesystem::create_directories(File().parent_path());
                TemporaryFolder::WriteFile(File(), before);
            },
            [&] {
                {
                    const auto store = Open();
                    if (store->GetString("locale") != "fi") return 1;
                    store->SetString("locale", "sv");
                    store->SetString("history", std::string(512 * 1024, 'h'));
                    store->Save();
                    store->WaitForWrites();
                }
                if (TemporaryFolder::ReadFile(File()) != before) return 2;
                for (const auto& entry : std::filesystem::directory_iterator(File().parent_path()))
                    if (entry.path() != File()) return 3;
                return 0;
            });
        if (status == ConstrainedDisk::Unavailable) GTEST_SKIP() << "no mount namespace to make a small disk in";
        EXPECT_EQ(status, 0) << "1: the file was not read, 2: it changed, 3: a file was left beside it";
    }
}

} // namespace
