#include "LogRecorder.h"
#include "ServiceScene.h"

#include "core/events/DeepLinkReceived.h"
#include "core/events/MediaEvents.h"
#include "core/services/DeepLinkService.h"
#include "core/services/StartupService.h"
#include "core/utils/SafeText.h"
#include "platform/device/DeepLinks.h"

#include <gmock/gmock.h>

#include <optional>

using namespace Vesk;
using Services::DeepLinkReceived;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

// Stands for the screens that answer a link, which subscribe when they start, after the deep-link service.
class LateListener : public Wendle::Integration::ControlBehaviour {
public:
    explicit LateListener(std::vector<std::string>& journal) : _journal(journal) {}

protected:
    void Start() override { On<DeepLinkReceived>(&LateListener::Heard); }

private:
    void Heard(const DeepLinkReceived& e) { _journal.push_back("late listener " + e.Url().value_or("")); }
    std::vector<std::string>& _journal;
};

// Links of a scheme of the test's own, which the app's own handling of links turns down with a message, so that
// only the test's stand-in below answers them.
constexpr std::string_view OpenPrefix = "test://open?url=";

class DeepLinkServiceTest : public ServiceScene {
protected:
    // The first scene's services in the app's order, with a listener that starts after the deep-link service.
    void Start(std::string launchUrl) {
        links.emplace(std::move(launchUrl));
        Listen<DeepLinkReceived>([](const DeepLinkReceived& e) { return "DeepLinkReceived " + e.Url().value_or(""); });
        Listen<Events::LoadCollectionRequest>(
            [](const Events::LoadCollectionRequest& e) { return "LoadCollectionRequest " + e.Url(); });
        Listen<Events::LoadHomeCollectionRequest>([](const auto&) { return std::string("LoadHomeCollectionRequest"); });
        // Stands in for the handling of a link that opens a feed, which asks for its collection inside the link's
        // dispatch.
        Subscribe<DeepLinkReceived>([](const DeepLinkReceived& e) {
            if (e.Url() && e.Url()->starts_with(OpenPrefix))
                Bus().Dispatch(Events::LoadCollectionRequest(e.Url()->substr(OpenPrefix.size())));
        });
        service = AddService<Services::DeepLinkService>(*links);
        AddService<LateListener>(journal);
        AddService<Services::StartupService>();
        scene.Load();
    }
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }
    std::vector<std::string> ServiceLines(const LogRecorder& log) const {
        std::vector<std::string> lines;
        for (const auto& line : log.lines)
            if (line.text.find("DeepLinkService") != std::string::npos) lines.push_back(line.text);
        return lines;
    }

    std::optional<Platform::DeepLinks> links;
    std::shared_ptr<Services::DeepLinkService> service;
};

TEST_F(DeepLinkServiceTest, WithoutALaunchLinkTheHomeFeedIsAskedForAndLaterLinksFollowInOrder) {
    LogRecorder log;
    Start("");
    Frames(3);
    EXPECT_THAT(TakeJournal(), ElementsAre("LoadHomeCollectionRequest")) << "once, and nothing else";
    EXPECT_THAT(ServiceLines(log), IsEmpty());

    links->Deliver("test://play?url=a");
    links->Deliver("b");
    EXPECT_THAT(TakeJournal(),
                testing::UnorderedElementsAre("DeepLinkReceived test://play?url=a", "late listener test://play?url=a",
                                              "DeepLinkReceived b", "late listener b"));
    EXPECT_THAT(ServiceLines(log),
                ElementsAre("[DeepLinkService] OnDeepLink: test://play?url=a", "[DeepLinkService] OnDeepLink: b"));
}

TEST_F(DeepLinkServiceTest, TheLaunchLinkComesAfterEveryStartHookAndItsCollectionIsNotLoadedOver) {
    LogRecorder log;
    const std::string launch = "test://open?url=http://cdn/other_feed.json";
    Start(launch);
    // One that arrived between the launch and the first frame; it follows the launch link.
    links->Deliver("test://play?url=later");
    EXPECT_THAT(TakeJournal(), IsEmpty()) << "nothing during the start hooks";

    Frame();
    const auto first = TakeJournal();
    EXPECT_THAT(first, testing::UnorderedElementsAre("DeepLinkReceived " + launch, "late listener " + launch,
                                                     "LoadCollectionRequest http://cdn/other_feed.json",
                                                     "DeepLinkReceived test://play?url=later",
                                                     "late listener test://play?url=later"));
    EXPECT_LT(std::find(first.begin(), first.end(), "DeepLinkReceived " + launch),
              std::find(first.begin(), first.end(), "DeepLinkReceived test://play?url=later"));
    Frames(3);
    EXPECT_THAT(TakeJournal(), IsEmpty()) << "no home feed over the link's collection";
    EXPECT_THAT(ServiceLines(log), ElementsAre("[DeepLinkService] App start with deeplink: " + launch,
                                               "[DeepLinkService] OnDeepLink: " + launch,
                                               "[DeepLinkService] OnDeepLink: test://play?url=later"));
    EXPECT_TRUE(log.Contains("[StartupService] A collection was asked for already; the home feed is not loaded"));
}

TEST_F(DeepLinkServiceTest, ALaunchLinkOfAnotherKindStillLoadsTheHomeFeedAfterIt) {
    Start("test://play?url=x");
    Frame();
    const auto first = TakeJournal();
    EXPECT_THAT(first, testing::UnorderedElementsAre("DeepLinkReceived test://play?url=x",
                                                     "late listener test://play?url=x", "LoadHomeCollectionRequest"));
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.back(), "LoadHomeCollectionRequest");
}

TEST_F(DeepLinkServiceTest, LinksGoOnUnchangedAndAreLoggedWithoutPasswords) {
    LogRecorder log;
    // Blanks, escapes and a password stay as they are in the signal.
    const std::string launch = " test://play?url=https://ana:s3cr3t@cdn/My%20Clip.mp4&vr=TRUE ";
    Start(launch);
    Frame();
    service->SimulateDeepLink("test://play?url=https%3A%2F%2Fana%3As3cr3t%40cdn%2Fa.mp4");
    const auto heard = TakeJournal();
    EXPECT_THAT(heard, testing::Contains("DeepLinkReceived " + launch));
    EXPECT_THAT(heard, testing::Contains("DeepLinkReceived test://play?url=https%3A%2F%2Fana%3As3cr3t%40cdn%2Fa.mp4"));
    EXPECT_THAT(
        ServiceLines(log),
        ElementsAre("[DeepLinkService] App start with deeplink:  test://play?url=https://cdn/My%20Clip.mp4&vr=TRUE ",
                    "[DeepLinkService] OnDeepLink:  test://play?url=https://cdn/My%20Clip.mp4&vr=TRUE ",
                    "[DeepLinkService] Simulating deeplink: test://play?url=https%3A%2F%2Fcdn%2Fa.mp4",
                    "[DeepLinkService] OnDeepLink: test://play?url=https%3A%2F%2Fcdn%2Fa.mp4"));
}

} // namespace
