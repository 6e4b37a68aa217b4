/*
 * Drives the grid of media cards from the collection model: a test sets a collection, runs a frame
 * and reads the active cards under the grid. MakeCard is the factory the view calls for its cards,
 * and the fixture's bus handler notes the title of each MediaItemSelected signal. SetUp empties
 * the collection before the view is added, so the first frame builds its cards from a known state.
 * The later tests put the empty-collection hint and the reload and home buttons on the same root
 * and bus.
 */
#include "LogRecorder.h"
#include "ViewScene.h"

#include "core/events/MediaEvents.h"
#include "core/events/NavigationEvents.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "views/home/CollectionView.h"
#include "views/home/EmptyCollectionHint.h"
#include "views/home/HomeButtons.h"
#include "views/home/MediaItemView.h"
#include "views/widgets/TouchButton.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using Platform::GameObject;
using Vesk::Data::MediaItem;

// A grid whose cards are as plain as the views need: texts, panels and a web image without a picture.
class CollectionViewTest : public ViewScene {
protected:
    // The base comes first because it provides the root, the models and the bus. The closing frame
    // lets the view fill the grid before a test looks at it.
    void SetUp() override {
        ViewScene::SetUp();
        Get<Vesk::Models::CollectionModel>()->SetCollection("", {});
        grid = Platform::UiBuilder::CreateStretched(*root, "Grid").Object().shared_from_this();
        root->AddComponent<Vesk::Views::CollectionView>(&MakeCard, grid);
        Bus().On(_selected);
        Step();
    }
    // The handler leaves the bus before the base takes the scene down, as it captures this
    // fixture.
    void TearDown() override {
        Bus().Off(_selected);
        ViewScene::TearDown();
    }

    // The child names are a contract with TextOf and Shown, which look the parts up by name. The
    // picture sits below Thumb, so one switch on Thumb hides both.
    static Platform::Ref<MediaItemView> MakeCard(GameObject& parent) {
        auto card = parent.AddChild("Card");
        const auto part = [&](const char* name) { return card->AddChild(name); };
        const auto text = [&](const char* name) { return part(name)->AddComponent<Platform::Text>(); };
        auto thumb = part("Thumb");
        auto picture = thumb->AddChild("Image");
        auto image = picture->AddComponent<Platform::Image>();
        return card->AddComponent<MediaItemView>(
            MediaItemView::Parts{part("Loading"), thumb, part("Time"), text("Title"), text("Description"),
                                 text("Duration"), picture->AddComponent<WebImage>(WebImage::Parts{image, {}})});
    }
    // Inactive children are skipped, so the size is the number of cards shown. The pointers are
    // raw: a change of collection destroys the cards, so call this again after each one.
    std::vector<MediaItemView*> Cards() {
        std::vector<MediaItemView*> cards;
        for (const auto& child : grid.Get()->Children())
            if (child->ActiveSelf()) cards.push_back(child->GetComponent<MediaItemView>());
        return cards;
    }
    // Works for Title, Description and Duration, the parts that MakeCard gives a Text.
    static std::string TextOf(const MediaItemView& card, const char* part) {
        return card.Object().FindChild(part)->GetComponent<Platform::Text>()->GetText();
    }
    // Reads the part's own flag, so the answer does not depend on whether the card or the grid is
    // active.
    static bool Shown(const MediaItemView& card, const char* part) {
        return card.Object().FindChild(part)->ActiveSelf();
    }

    // The defaults describe the barest item: no description, no thumbnail and a duration of 0. A
    // title of nullopt stays distinct from an empty one in the model.
    static MediaItem Item(std::optional<std::string> title, std::optional<std::string> description = {},
                          int duration = 0, std::optional<std::string> thumb = {}) {
        MediaItem item;
        item.title = std::move(title);
        item.description = std::move(description);
        item.duration = duration;
        item.thumbUrl = std::move(thumb);
        item.type = Vesk::Data::MediaType::Video;
        item.metaUrl = "";
        return item;
    }

    Platform::Ref<GameObject> grid;
    // Titles in the order of the signals, with nullopt for an item that has none.
    std::vector<std::optional<std::string>> selected;

private:
    // It captures this, so it must not stay on the bus longer than the fixture lives; TearDown
    // sees to that.
    Wendle::Signals::Handler<Vesk::Events::MediaItemSelected> _selected{
        [this](const Vesk::Events::MediaItemSelected& e) { selected.push_back(e.item.title); }};
};

// With no items the view still fills the grid, with six cards that show Loading and neither text,
// time nor thumbnail.
TEST_F(CollectionViewTest, AnEmptyCollectionShowsPlaceholdersThatIgnoreTaps) {
    const auto cards = Cards();
    // An ASSERT, because front() below needs at least one card.
    ASSERT_EQ(cards.size(), 6u);
    for (MediaItemView* card : cards) {
        EXPECT_EQ(TextOf(*card, "Title"), "");
        EXPECT_FALSE(Shown(*card, "Time"));
        EXPECT_FALSE(Shown(*card, "Thumb"));
        card->OnClick();
    }
    // A further frame, so that a selection sent just after the taps would be noticed too.
    Step();
    EXPECT_TRUE(Shown(*cards.front(), "Loading"));
    EXPECT_TRUE(selected.empty());
}

TEST_F(CollectionViewTest, EachChangeReplacesEveryCardWithTheNewItems) {
    // Eighty characters is the longest description shown whole. The second item has 81, so it is
    // cut to the first 80 and gets three dots.
    const std::string eighty(80, 'd');
    // The first item has every field, the second lacks duration and thumbnail, and the third lacks
    // even a title.
    Get<Vesk::Models::CollectionModel>()->SetCollection(
        "Featured",
        {Item("Lake", eighty, 75, "http://127.0.0.1:9/lake.png"), Item("Forest", eighty + "x"), Item(std::nullopt)});
    Step();
    auto cards = Cards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(TextOf(*cards[0], "Title"), "Lake");
    EXPECT_EQ(TextOf(*cards[0], "Description"), eighty);
    // 75 seconds are one minute and 15 seconds, each padded to two digits.
    EXPECT_EQ(TextOf(*cards[0], "Duration"), "01:15");
    EXPECT_TRUE(Shown(*cards[0], "Time"));
    EXPECT_TRUE(Shown(*cards[0], "Thumb"));
    EXPECT_EQ(TextOf(*cards[1], "Description"), eighty + "...");
    EXPECT_FALSE(Shown(*cards[1], "Time"));
    EXPECT_FALSE(Shown(*cards[1], "Thumb"));
    EXPECT_EQ(TextOf(*cards[2], "Title"), "");

    cards[1]->OnClick();
    // No frame runs between click and check, so a card sends its selection at once. Comparing the
    // whole list also proves that only one signal came.
    EXPECT_EQ(selected, (std::vector<std::optional<std::string>>{"Forest"}));

    Get<Vesk::Models::CollectionModel>()->SetCollection("Other", {Item("Only")});
    Step();
    // Fetched anew, since the earlier pointers belong to cards that are gone by now.
    cards = Cards();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(TextOf(*cards[0], "Title"), "Only");
    // Children() counts inactive cards as well, so cards merely hidden would fail here although
    // Cards() skips them.
    EXPECT_EQ(grid.Get()->Children().size(), 1u) << "the old cards are destroyed";
}

} // namespace

namespace {

TEST_F(CollectionViewTest, WithoutAFeedTheHintStandsInPlaceOfAnEmptyGrid) {
    auto hint = scene.CreateObject("Hint");
    bool hasFeed = false;
    // The feed question is a callback on a local variable, so the test can change the answer after
    // the component is built.
    root->AddComponent<Vesk::Views::EmptyCollectionHint>(hint, grid, [&] { return hasFeed; });
    Step();
    EXPECT_TRUE(hint->ActiveSelf());
    EXPECT_FALSE(grid.Get()->ActiveSelf());

    // No frame follows: the hint and the grid swap as soon as the model changes.
    Get<Vesk::Models::CollectionModel>()->SetCollection("From a link", {Item("Lake")});
    EXPECT_FALSE(hint->ActiveSelf());
    EXPECT_TRUE(grid.Get()->ActiveSelf());

    // With a feed to come, an empty collection shows the placeholders, not the hint.
    hasFeed = true;
    Get<Vesk::Models::CollectionModel>()->SetCollection("", {});
    EXPECT_FALSE(hint->ActiveSelf());
    EXPECT_TRUE(grid.Get()->ActiveSelf());
}

TEST_F(CollectionViewTest, TheReloadButtonAsksForTheFeedAMomentAfterItsClickAndGoingHomeIsLogged) {
    int reloads = 0, homes = 0;
    Wendle::Signals::Handler<Vesk::Events::LoadHomeCollectionRequest> reload{
        [&](const Vesk::Events::LoadHomeCollectionRequest&) { ++reloads; }};
    Wendle::Signals::Handler<Vesk::Events::NavigateHome> home{[&](const Vesk::Events::NavigateHome&) { ++homes; }};
    // Both handlers capture local counters, so they have to be taken off the bus before the test
    // returns.
    Bus().On(reload);
    Bus().On(home);
    auto object = root->AddChild("Reload");
    auto button = object->AddComponent<UI::TouchButton>();
    object->AddComponent<Vesk::Views::ReloadButtonMediator>();
    Step();

    Platform::PointerEventData pointer(Platform::UiBuilder::CreateEventSystem(scene));
    button->OnPointerClick(pointer);
    // Seven frames at 60 a second are about 0.117 s, short of the delay; four more make 11 frames,
    // about 0.183 s, and pass it.
    Steps(7);
    EXPECT_EQ(reloads, 0) << "the click is delivered 0.15 s late, after the press has shown";
    Steps(4);
    EXPECT_EQ(reloads, 1);

    LogRecorder log;
    root->AddComponent<Vesk::Views::NavigationBehaviour>()->GoHome();
    // Unlike the reload click, going home sends its signal without waiting for a frame.
    EXPECT_EQ(homes, 1);
    EXPECT_TRUE(log.Contains("GoHome"));
    Bus().Off(reload);
    Bus().Off(home);
}

} // namespace
