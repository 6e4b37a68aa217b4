/*
 * Checks the player's settings menu in two halves: which popup is open, and what the quality list
 * offers. The first fixture sends signals to the menu control and compares the state of its three
 * objects. The second builds the list, the quality button and the menu button around the player
 * model, then reads the rows back as text. Signals change the popups at once, whereas the list
 * gathers changes and is rebuilt in a frame, so its tests step before they compare.
 */
#include "PlayerViewsScene.h"

#include "views/player/PlayerSettingsMenuControl.h"
#include "views/player/QualityButtonControl.h"
#include "views/player/QualityMenuButton.h"
#include "views/player/QualityMenuView.h"

using namespace Platform;
using Vesk::Data::MediaType;
using Vesk::Views::QualityListItemView;
using Vesk::Views::QualityMenuView;
using Vesk::Views::Player::PlayerSettingsMenuControl;
using Vesk::Views::Player::QualityButtonControl;
using Vesk::Views::Player::QualityMenuButton;

class PlayerSettingsMenuTest : public PlayerViewsScene {
protected:
    void SetUp() override {
        PlayerViewsScene::SetUp();
        shield = root->AddChild("Shield");
        settings = root->AddChild("Settings");
        quality = root->AddChild("Quality");
        menu = root->AddChild("Menu")->AddComponent<PlayerSettingsMenuControl>();
        menu->screenShield = shield;
        menu->settingsPopup = settings;
        menu->qualityPopup = quality;
    }
    // Joins the control's own idea of the open popup with the real active flags, so that a
    // mismatch between the two fails the comparison.
    std::string Open() const {
        return fmt::format("{}: shield {}, settings {}, quality {}",
                           PlayerSettingsMenuControl::Name(menu->ActivePopup()), shield->ActiveSelf(),
                           settings->ActiveSelf(), quality->ActiveSelf());
    }
    // Sends a default-made signal, so it suits only those without data; a quality choice is
    // dispatched by hand with its index.
    template <class T> void Send() { Bus().Dispatch(T{}); }

    std::shared_ptr<GameObject> shield, settings, quality;
    std::shared_ptr<PlayerSettingsMenuControl> menu;
};

TEST_F(PlayerSettingsMenuTest, ThePopupsOpenAndCloseAsAsked) {
    using namespace Vesk::Events;
    scene.Load();
    EXPECT_EQ(Open(), "None: shield false, settings false, quality false");
    Send<ToggleQualityMenu>();
    EXPECT_EQ(Open(), "Quality: shield true, settings true, quality true") << "the list opens over the settings";
    EXPECT_TRUE(menu->IsPopupActive());
    // A second toggle goes one level back, to the settings, rather than closing everything.
    Send<ToggleQualityMenu>();
    EXPECT_EQ(Open(), "Settings: shield true, settings true, quality false");
    Send<ToggleQualityMenu>();
    // Opening is not a toggle: from the quality list it leads to the settings, whatever was open
    // before.
    Send<OpenPlayerSettings>();
    EXPECT_EQ(Open(), "Settings: shield true, settings true, quality false");
    menu->OnCloseClick();
    EXPECT_EQ(Open(), "None: shield false, settings false, quality false");

    // A chosen quality closes everything, once the switch is done.
    auto& order = Record<SelectMediaQuality>("switched");
    Record<ClosePlayerSettings>("closed");
    Send<ToggleQualityMenu>();
    // Unlike the toggle, a choice made in the list skips the settings and goes straight to None.
    Bus().Dispatch(SelectMediaQuality{1});
    EXPECT_EQ(Open(), "None: shield false, settings false, quality false");

    // Disabled, it hears nothing; enabled again, it starts closed.
    menu->SetEnabled(false);
    Send<OpenPlayerSettings>();
    EXPECT_EQ(Open(), "None: shield false, settings false, quality false");
    // Switched on behind the control's back, so the next check proves that enabling also puts the
    // objects right, not just the remembered popup.
    settings->SetActive(true);
    menu->SetEnabled(true);
    EXPECT_EQ(Open(), "None: shield false, settings false, quality false");
    EXPECT_EQ(order.size(), 1u);
}

class QualityMenuTest : public PlayerViewsScene {
protected:
    void SetUp() override {
        PlayerViewsScene::SetUp();
        listObject = root->AddChild("List");
        list = listObject->AddComponent<QualityMenuView>();
        list->listRoot = listObject;
        element = root->AddChild("Element")->AddComponent<LayoutElement>();
        // A height that no number of rows used here gives, so a list that failed to write its own
        // would be noticed.
        element->SetPreferredSize(Axis::Vertical, 999);
        list->layoutElement = element;
        // Called once for each row the list makes, so the counter tells how many rows were built,
        // including those of earlier rebuilds. It captures the fixture, which must outlive the
        // list.
        list->itemTemplate = [this](GameObject& parent) {
            ++rowsMade;
            auto row = parent.GetScene().CreateObject("Row", &parent);
            auto button =
                row->AddComponent<UI::TouchButton>(UI::TouchButton::Parts{.selectedObject = row->AddChild("Mark")});
            auto item = row->AddComponent<QualityListItemView>();
            item->titleText = RefTo(AddText(*row, "Title"));
            item->button = button;
            return item;
        };
        auto buttonObject = root->AddChild("Quality Button");
        root->AddChild("Button Control")->AddComponent<QualityButtonControl>()->qualityButton = buttonObject;
        auto menuButtonObject = root->AddChild("Menu Button");
        menuButton = menuButtonObject->AddComponent<QualityMenuButton>();
        label = &AddText(*menuButtonObject, "Label");
        menuButton->qualityText = RefTo(*label);
        chevron = menuButtonObject->AddChild("Chevron");
        menuButton->icon = chevron;
    }
    // The rows as "title*" for the selected one, and the list's preferred height.
    std::string Rows() const {
        std::string shown;
        for (const auto& row : listObject->Children()) {
            // A rebuild may leave destroyed rows among the children for a while; counting them
            // would show old and new rows together.
            if (row->IsDestroyed() || !row->ActiveSelf()) continue;
            auto* item = row->GetComponent<QualityListItemView>();
            shown += item->titleText->GetText() + (row->FindChild("Mark")->ActiveSelf() ? "* " : " ");
        }
        // The height grows by 42 a row from a base of 32: one row gives 74, two give 116, three
        // give 158.
        return fmt::format("{}({})", shown, element->PreferredSize(Axis::Vertical));
    }

    std::shared_ptr<GameObject> listObject, chevron;
    std::shared_ptr<QualityMenuView> list;
    std::shared_ptr<LayoutElement> element;
    std::shared_ptr<QualityMenuButton> menuButton;
    Text* label = nullptr;
    // Never reset by the list; a test that counts one rebuild sets it to zero first.
    int rowsMade = 0;
};

TEST_F(QualityMenuTest, TheListHasARowPerSourceWithThePlayingOneMarked) {
    player->SetMedia(Medium(MediaType::Video, {"1080p", "4k video", "720p"}), true);
    player->SelectQuality(1);
    scene.Load();
    Step();
    // The rows keep the order of the sources, and the free-form name "4k video" is shown as 2160p.
    EXPECT_EQ(Rows(), "1080p 2160p* 720p (158)");
    EXPECT_EQ(label->GetText(), "2160p");
    EXPECT_TRUE(chevron->ActiveSelf());
    EXPECT_TRUE(root->FindChild("Quality Button")->ActiveSelf());

    auto& asked =
        Record<Vesk::Events::SelectMediaQuality>([](const auto& choice) { return std::to_string(choice.quality); });
    // The third row stands for the third source, so its click must ask for index 2. It sends a
    // request rather than changing the player itself.
    listObject->Children()[2]->GetComponent<QualityListItemView>()->OnClick();
    EXPECT_EQ(asked, std::vector<std::string>{"2"});

    // Three changes in one frame make one rebuild.
    rowsMade = 0;
    player->SelectQuality(2);
    player->SelectQuality(0);
    player->SetMedia(Medium(MediaType::Video, {"480p", "720p"}), true);
    Step();
    // The new medium has two sources, so one rebuild makes two rows. Rebuilding at every change
    // would make 3 + 3 + 2 = 8.
    EXPECT_EQ(rowsMade, 2);
    EXPECT_EQ(Rows(), "480p* 720p (116)") << "the new medium's source nearest the chosen rate";
}

TEST_F(QualityMenuTest, OneSourceOffersNoChoice) {
    player->SetMedia(Medium(MediaType::Video, {"720p"}), true);
    scene.Load();
    Step();
    EXPECT_EQ(Rows(), "720p* (74)");
    // With a single source the quality button and the chevron both go, and the menu button must
    // not ask for a list that offers nothing.
    EXPECT_FALSE(root->FindChild("Quality Button")->ActiveSelf());
    EXPECT_FALSE(chevron->ActiveSelf());
    auto& toggles = Record<Vesk::Events::ToggleQualityMenu>("toggle");
    menuButton->OnClick();
    EXPECT_TRUE(toggles.empty());
}

TEST_F(QualityMenuTest, WithoutAMediumTheListEmptiesAndKeepsItsHeight) {
    player->SetMedia(Medium(MediaType::Video, {"720p", "1080p"}), true);
    scene.Load();
    Step();
    player->ClearMedia();
    // Sent by hand after clearing, so that the views surely hear of the change.
    Bus().Dispatch(Vesk::Models::PlayerModel::MediaChanged{});
    Step();
    // The rows are gone but the height is still that of two rows, 32 + 2 x 42 = 116, and not the
    // bare 32.
    EXPECT_EQ(Rows(), "(116)");
    EXPECT_EQ(label->GetText(), "Source");
}

TEST_F(QualityMenuTest, ReenabledTheListOffersTheCurrentMediumsSources) {
    player->SetMedia(Medium(MediaType::Video, {"720p", "1080p"}), true);
    scene.Load();
    Step();
    listObject->SetActive(false);
    player->SetMedia(Medium(MediaType::Video, {"480p", "2160p", "1440p"}), true);
    player->SelectQuality(1);
    // This frame passes while the list is inactive, so the new medium and choice come and go
    // without a rebuild. Once enabled, the list must read the player's current state, not wait for
    // another signal.
    Step();
    listObject->SetActive(true);
    Step();
    // Three rows and a height of 158 show that nothing is left of the two-row list built before
    // hiding.
    EXPECT_EQ(Rows(), "480p 2160p* 1440p (158)");
}
