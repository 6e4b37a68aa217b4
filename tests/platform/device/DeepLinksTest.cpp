#include "platform/device/DeepLinks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Platform;

namespace {

using Links = std::vector<std::string>;

TEST(DeepLinks, LinksBeforeTheFirstReceiverWaitForItThenEachGoesToEveryReceiverInOrder) {
    DeepLinks links("talvovr://play?url=a");
    EXPECT_EQ(links.LaunchUrl(), "talvovr://play?url=a");
    links.Deliver("file:///early%20one.mp4");
    links.Deliver(" talvovr://open?url=b ");

    Links first, second;
    links.Subscribe([&](const std::string& url) { first.push_back(url); });
    EXPECT_EQ(first, (Links{"file:///early%20one.mp4", " talvovr://open?url=b "})) << "handed over inside the call";
    links.Subscribe([&](const std::string& url) { second.push_back(url); });
    EXPECT_TRUE(second.empty()) << "what was held went to the first receiver only";

    links.Deliver("https://late.example/v.mp4");
    links.Deliver("");
    EXPECT_EQ(first, (Links{"file:///early%20one.mp4", " talvovr://open?url=b ", "https://late.example/v.mp4", ""}));
    EXPECT_EQ(second, (Links{"https://late.example/v.mp4", ""}));
}

TEST(DeepLinks, AReceiverWhoseOwnerHasGoneOrThatLeftIsNotCalled) {
    DeepLinks links;
    Links kept, owned, left;
    auto owner = std::make_shared<int>(0);
    links.Subscribe([&](const std::string& url) { kept.push_back(url); });
    links.Subscribe(owner, [&](const std::string& url) { owned.push_back(url); });
    const int id = links.Subscribe([&](const std::string& url) { left.push_back(url); });
    links.Deliver("a");
    owner.reset();
    links.Unsubscribe(id);
    links.Deliver("b");
    EXPECT_EQ(kept, (Links{"a", "b"}));
    EXPECT_EQ(owned, (Links{"a"}));
    EXPECT_EQ(left, (Links{"a"}));
}

TEST(DeepLinks, OnlySoManyLinksAreHeldForAReceiverThatHasNotCome) {
    DeepLinks links;
    for (size_t index = 0; index < DeepLinks::MaximumHeldLinks + 3; ++index) links.Deliver(std::to_string(index));
    Links received;
    links.Subscribe([&](const std::string& url) { received.push_back(url); });
    ASSERT_EQ(received.size(), DeepLinks::MaximumHeldLinks);
    EXPECT_EQ(received.front(), "0") << "the first are kept, the flood after them dropped";
    EXPECT_EQ(received.back(), std::to_string(DeepLinks::MaximumHeldLinks - 1));
}

} // namespace
