#include "app/TalvoVeskContextConfigurator.h"
#include "core/events/DeepLinkReceived.h"
#include "core/events/DisplayEvents.h"
#include "core/events/MediaEvents.h"
#include "core/models/PlayerModel.h"
#include "core/models/SettingsModel.h"
#include "core/models/UserViewModel.h"
#include "framework/context/Context.h"

#include "KeyTextLocale.h"
#include "LogRecorder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Vesk;
using ::testing::HasSubstr;
using ::testing::Not;

// The app's context as start-up configures it, with a journal of what a link led to: the medium that became
// current, VR mode, a collection request, or a message for the user.
class DeepLinkTest : public ::testing::Test {
protected:
    DeepLinkTest() {
        context.WithEventBus().WithCommandHub().Configure<TalvoVeskContextConfigurator>();
        // Plain pointers: the models hold the bus, so handlers that held them would never be freed.
        const Models::PlayerModel* player = Get<Models::PlayerModel>().get();
        const Models::UserViewModel* view = Get<Models::UserViewModel>().get();
        Bus().On<Models::PlayerModel::MediaChanged>([this, player](const auto&) {
            const auto& medium = player->CurrentMedia();
            journal.push_back(
                fmt::format("play {} {} {}", player->CurrentMediaUrl(), medium.type, medium.format.projection));
        });
        Bus().On<Events::EnterVrMode>([this, player, view](const auto&) {
            journal.push_back(fmt::format("vr {}", view->IsVrMode && player->HasMedia() ? "with medium" : "too early"));
        });
        Bus().On<Events::LoadCollectionRequest>(
            [this](const Events::LoadCollectionRequest& e) { journal.push_back("collection " + e.Url()); });
        Bus().On<Events::MessageForUser>(
            [this](const Events::MessageForUser& e) { journal.push_back("message " + e.message); });
    }

    template <class T> std::shared_ptr<T> Get() { return context.GetInjector()->Get<T>(); }
    Wendle::Signals::EventBus& Bus() { return *Get<Wendle::Signals::EventBus>(); }
    std::vector<std::string> Follow(std::string link) {
        journal.clear();
        Bus().Dispatch(Services::DeepLinkReceived(std::move(link)));
        return journal;
    }

    KeyTextLocale locale{{"common.loading", "common.unknown", "error.deeplink_unsupported",
                          "error.deeplink_action_unsupported", "error.deeplink_url_missing",
                          "error.deeplink_keyless_not_allowed", "error.url_missing", "error.file_type_not_supported"}};
    Wendle::Context context;
    std::vector<std::string> journal;
};

TEST_F(DeepLinkTest, EveryLinkFormReachesThePlayerOrTellsTheUser) {
    using Journal = std::vector<std::string>;
    const struct {
        std::string link;
        Journal journal;
    } cases[] = {
        {"talvovr://play?url=https%3A%2F%2Fcdn.example.org%2Fdive_360.mp4&vr=true",
         {"play https://cdn.example.org/dive_360.mp4 Video Equirectangular360", "vr with medium"}},
        {"talvovr://play?url=https://cdn.example.org/stream&type=video&vr=%20TRUE%20",
         {"play https://cdn.example.org/stream Video Flat", "vr with medium"}},
        {"talvovr://play?url=https://cdn.example.org/photo.jpg&vr=false",
         {"play https://cdn.example.org/photo.jpg Image Flat"}},
        // A "vr" that is no boolean opens nothing and says nothing.
        {"talvovr://play?url=https://cdn.example.org/a.mp4&vr=1", {}},
        {"talvovr://url=https://cdn.example.org/a_180.mp4",
         {"play https://cdn.example.org/a_180.mp4 Video Equirectangular180"}},
        {"talvovr://type=video&url=https://cdn.example.org/live", {"play https://cdn.example.org/live Video Flat"}},
        // An address without a key; "+" is a blank in the link's own query.
        {"talvovr://play?/sdcard/My+Clip.mov", {"play /sdcard/My Clip.mov Video Flat"}},
        {"talvovr://play", {"message error.deeplink_url_missing"}},
        {"talvovr://play?type=video", {"message error.deeplink_url_missing"}},
        {"talvovr://play?url=https://cdn.example.org/readme.txt", {"message error.file_type_not_supported"}},
        {"talvovr://open?url=https%3A%2F%2Fmedia.example.org%2Fother.json",
         {"collection https://media.example.org/other.json"}},
        {"talvovr://open?https://media.example.org/other.json", {"message error.deeplink_url_missing"}},
        {"talvovr://share?url=x", {"message error.deeplink_action_unsupported: share"}},
        {"talvovr://PLAY?url=https://cdn.example.org/a.mp4", {"message error.deeplink_action_unsupported: PLAY"}},
        {"talvovr://play?url=%zz", {"message error.deeplink_unsupported: talvovr://play?url=%zz"}},
        {"file:///sdcard/My%20Clip.mp4", {"play /sdcard/My Clip.mp4 Video Flat"}},
        {"file://localhost/var/mobile/pano_360.jpg", {"play /var/mobile/pano_360.jpg Image Equirectangular360"}},
        {"/private/var/mobile/Containers/clip.mov", {"play /private/var/mobile/Containers/clip.mov Video Flat"}},
        {"/var/mobile/a.heic", {"play /var/mobile/a.heic Image Flat"}},
        // No file has a NUL in its name.
        {"file:///sdcard/a%00.mp4", {"message error.deeplink_unsupported: file:///sdcard/a%00.mp4"}},
        {std::string("/private/a\0.mp4", 15), {"message error.deeplink_unsupported: /private/a\\0.mp4"}},
        {"talvovr://play?url=/sdcard/a%00.mp4", {"message error.deeplink_unsupported: /sdcard/a\\0.mp4"}},
        {"https://cdn.example.org/a.mp4", {"message error.deeplink_unsupported: https://cdn.example.org/a.mp4"}},
        {"/home/ana/a.mp4", {"message error.deeplink_unsupported: /home/ana/a.mp4"}},
        {"", {"message error.deeplink_unsupported: "}},
        {"\x01garbage\xff", {"message error.deeplink_unsupported: \x01garbage\xff"}},
    };
    for (const auto& testCase : cases) {
        Get<Models::UserViewModel>()->IsVrMode = false;
        Get<Models::PlayerModel>()->ClearMedia();
        EXPECT_EQ(Follow(testCase.link), testCase.journal) << testCase.link;
    }
}

TEST_F(DeepLinkTest, AnAddressWithoutAKeyNeedsTheSetting) {
    Get<Models::SettingsModel>()->AllowKeylessValueInDeepLink = false;
    EXPECT_EQ(Follow("talvovr://play?https://cdn.example.org/a.mp4"),
              std::vector<std::string>{"message error.deeplink_keyless_not_allowed"});
}

TEST_F(DeepLinkTest, CredentialsNeverReachTheLogOrTheUser) {
    LogRecorder log;
    const std::string links[] = {
        "talvovr://play?url=https://ana:s3cret@cdn.example.org/a.mp4&vr=true",
        "talvovr://play?url=https%3A%2F%2Fana%3As3cret%40cdn.example.org%2Fa.txt",
        "talvovr://play?url=https://ana:s3cret@cdn.example.org/a.mp4&vr=maybe",
        "https://ana:s3cret@cdn.example.org/a.mp4",
        "talvovr://ana:s3cret@share?x",
    };
    for (const auto& link : links) {
        // The player gets the address whole; only what the user reads is checked.
        for (const auto& entry : Follow(link)) {
            if (entry.starts_with("message ")) {
                EXPECT_THAT(entry, Not(HasSubstr("s3cret"))) << link;
            }
        }
    }
    EXPECT_TRUE(
        log.Contains("[DeepLinkCommand] HandlePlayMedia> URL: https://cdn.example.org/a.mp4, Type: , VR: True"));
    for (const auto& line : log.lines) EXPECT_THAT(line.text, Not(HasSubstr("s3cret")));
}

} // namespace
