#include "UiScene.h"

#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <functional>

using namespace Platform;

namespace {

// The graphics of a feed's cards, drawn once in one canvas, where the covered parts are left out, and once
// with every graphic in a canvas of its own, where nothing can be: both must show the same picture.
class HiddenQuadCullingTest : public UiScene, public ::testing::WithParamInterface<float> {
protected:
    using ParentFor = std::function<GameObject&(int graphic)>;

    void SetUp() override {
        UiScene::SetUp();
        CanvasScaler::SetDisplayScale(GetParam());
        std::vector<std::uint8_t> pixels;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 16; ++x)
                pixels.insert(pixels.end(), {static_cast<std::uint8_t>(x * 15), static_cast<std::uint8_t>(y * 28),
                                             static_cast<std::uint8_t>(200 - x * 5), 255});
        picture = std::make_shared<Texture>(16, 9, TextureFormat::Rgba8);
        picture->Upload(pixels);
        picture->SetOpacity(Opacity::Opaque);
    }

    Image& Add(GameObject& parent, Rect rect, Colour colour, float corner = 0) {
        RectTransform& placed =
            UiBuilder::CreateAnchored(parent, "Graphic", {0, 0}, {rect.width, rect.height}, {rect.x, rect.y});
        auto image = placed.Object().AddComponent<Image>();
        image->SetColour(colour);
        image->SetCornerRadius(corner);
        return *image;
    }

    // A screen's background, two cards at positions off the pixel grid, one of them half outside a list's mask,
    // each a white card under a grey placeholder under an opaque picture, with a see-through badge and a title.
    void Build(const ParentFor& parentFor, const std::function<GameObject&(int graphic)>& maskedParentFor) {
        int graphic = 0;
        Add(parentFor(graphic++), {0, 0, 266, 266}, {0.96f, 0.97f, 0.98f, 1});
        const auto card = [&](const ParentFor& parent, Vec2 at) {
            Add(parent(graphic++), {at.x, at.y, 120.5f, 110.25f}, {1, 1, 1, 1}, 12);
            Add(parent(graphic++), {at.x, at.y + 42.5f, 120.5f, 67.75f}, {0.9f, 0.9f, 0.92f, 1}, 12);
            Add(parent(graphic++), {at.x, at.y + 42.5f, 120.5f, 67.75f}, {1, 1, 1, 1}, 12).SetSprite({picture, {}});
            Add(parent(graphic++), {at.x + 80.25f, at.y + 48, 32, 16}, {0, 0, 0, 0.72f}, 6);
            auto& title =
                UiBuilder::CreateAnchored(parent(graphic++), "Title", {0, 0}, {100, 20}, {at.x + 8, at.y + 12});
            auto text = title.Object().AddComponent<Text>();
            text->SetText("Sphere 7");
            text->SetColour({0.08f, 0.09f, 0.11f, 1});
        };
        card(parentFor, {10.3f, 140.6f});
        card(maskedParentFor, {135.7f, 30.4f});
    }

    static GameObject& Masked(GameObject& parent) {
        auto& mask = UiBuilder::CreateAnchored(parent, "List", {0, 0}, {200, 70.5f}, {100.2f, 60.3f});
        mask.Object().AddComponent<RectMask>();
        return mask.Object();
    }

    // The pixels drawn with only `shown` active, and the square pixels its triangles covered.
    std::pair<std::vector<std::uint8_t>, double> Draw(const std::vector<GameObject*>& shown,
                                                      const std::vector<GameObject*>& hidden) {
        for (GameObject* object : hidden) object->SetActive(false);
        for (GameObject* object : shown) object->SetActive(true);
        const double before = UiStatistics::Get().pixelsCovered;
        EXPECT_TRUE(Step());
        return {ReadAll(), UiStatistics::Get().pixelsCovered - before};
    }

    std::shared_ptr<Texture> picture;
};

TEST_P(HiddenQuadCullingTest, CoveredPartsAreLeftOutAndThePictureStaysTheSame) {
    // One canvas, with the list made after the background, so that it draws over it; its mask lies at odd units
    // too.
    GameObject* list = nullptr;
    const auto inList = [&](int) -> GameObject& {
        if (!list) list = &Masked(*root);
        return *list;
    };
    Build([&](int) -> GameObject& { return *root; }, inList);

    // A canvas for each graphic, in drawing order; the masked ones each under a mask of their own.
    std::vector<GameObject*> separate;
    const auto own = [&](int graphic) -> GameObject& {
        Canvas& alone = UiBuilder::CreateCanvas(scene, "Alone");
        alone.SetSortingOrder(graphic + 1);
        separate.push_back(&alone.Object());
        return alone.Object();
    };
    const auto ownMasked = [&](int graphic) -> GameObject& { return Masked(own(graphic)); };
    Build(own, ownMasked);
    scene.Load();

    const auto [together, coveredTogether] = Draw({root}, separate);
    SaveScreenshot("culled");
    const auto [apart, coveredApart] = Draw(separate, {root});
    SaveScreenshot("whole");

    int differing = 0, worst = 0;
    for (std::size_t i = 0; i < together.size(); ++i) {
        const int difference = std::abs(together[i] - apart[i]);
        differing += difference > 0;
        worst = std::max(worst, difference);
    }
    EXPECT_LE(worst, 1) << differing << " bytes differ";

    // The whole card's straight sides stay soft where they fall between pixels: the pixel whose centre lies
    // within half a pixel inside a side is covered in part, as the edge test makes it (one outside is not drawn).
    const float scale = GetParam(), middle = (140.6f + 20) * scale;
    for (const float side : {10.3f * scale, (10.3f + 120.5f) * scale}) {
        const int column = static_cast<int>(side);
        const float inside = side == 10.3f * scale ? column + 0.5f - side : side - (column + 0.5f);
        const float coverage = inside > 0 ? std::clamp(0.5f + inside, 0.0f, 1.0f) : 0;
        const auto pixel = together.begin() + (static_cast<std::ptrdiff_t>(middle) * Width + column) * 4;
        SCOPED_TRACE(side);
        EXPECT_NEAR(*pixel, 245 + coverage * (255 - 245), 2.0);
    }
    // Left out: the placeholder under the whole card's picture, the card beneath it and the background beneath
    // the card, less a pixel along each edge, and some more under the masked card.
    const double pictureArea = 120.5 * 67.75 * GetParam() * GetParam();
    EXPECT_LT(coveredTogether, coveredApart - 3 * pictureArea);
}

INSTANTIATE_TEST_SUITE_P(DisplayScales, HiddenQuadCullingTest, ::testing::Values(1.0f, 1.5f));

} // namespace
