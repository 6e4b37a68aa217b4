/*
 * Checks how a MediaSurface turns its settings into keywords, floats and texture scales on the
 * renderer's own material instance. Setters record the packing, stereo and half mode, and a
 * stepped frame carries them to the material, whereas a texture given to the surface takes effect
 * at once. The tests also write to the instance directly, as a video binding does, to see that the
 * surface notices and corrects it. An offscreen GL context has to exist throughout.
 */
#include "OffscreenContext.h"

#include "platform/base/Clock.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"
#include "viewing/display/MediaSurface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Vesk::Data::StereoPacking;

const int MainTexture = Platform::Shader::PropertyToId("_MainTex");
const int UseStereo = Platform::Shader::PropertyToId("UseStereo");

class MediaSurfaceTest : public testing::Test {
protected:
    MediaSurfaceTest() {
        auto display = scene.CreateObject("Display");
        renderer = display->AddComponent<Platform::MeshRenderer>();
        surface = display->AddComponent<MediaSurface>();
        surface->targetRenderer = renderer;
        shared = std::make_shared<Platform::Material>(Platform::Shader::Find("MediaSurface"));
        surface->UseMaterial(shared);
        scene.Load();
    }

    // A fatal assertion needs a function returning void, so it stands here and not in the
    // constructor. If it fails, the test body is skipped.
    void SetUp() override { ASSERT_EQ(gl.Error(), ""); }

    void Frame() {
        clock.Advance(1.0 / 60);
        scene.Tick();
    }

    // Dereferences without a check, so it may be used only while the surface has a material; the
    // test without one asks the renderer itself.
    Platform::Material& Instance() { return *renderer->GetMaterial(); }

    // Lists the enabled keywords in the order of this loop, which the expected lists must follow.
    // USE_STEREO is checked separately.
    std::vector<std::string> PackingKeywords() {
        std::vector<std::string> on;
        for (const char* keyword : {"STEREO_CUSTOM_UV", "STEREO_TOP_BOTTOM", "STEREO_LEFT_RIGHT", "MONOSCOPIC"})
            if (Instance().IsKeywordEnabled(keyword)) on.emplace_back(keyword);
        return on;
    }

    // Declared first, so the context is created before the scene, the renderer and the materials
    // and is destroyed after them.
    OffscreenContext gl{16, 16};
    Platform::ManualClock clock;
    Platform::Scene scene{clock};
    std::shared_ptr<Platform::MeshRenderer> renderer;
    std::shared_ptr<MediaSurface> surface;
    std::shared_ptr<Platform::Material> shared;
};

TEST_F(MediaSurfaceTest, PackingAndStereoSwitchTheirKeywordsOnTheInstanceOnly) {
    struct Case {
        StereoPacking packing;
        bool stereo;
        std::vector<std::string> keywords;
    };
    // The cases share one surface, so a keyword left over from the case before would show up in
    // the next list. Mono and the out-of-range value 7 both have to end with no packing keyword.
    const std::vector<Case> cases{
        {StereoPacking::Mono, true, {}},
        {StereoPacking::TopBottom, false, {"STEREO_TOP_BOTTOM"}},
        {StereoPacking::LeftRight, true, {"STEREO_LEFT_RIGHT"}},
        {static_cast<StereoPacking>(7), false, {}},
    };
    // Two keywords are switched on beforehand, so the first case proves that stale ones are
    // cleared and not merely left unset.
    Instance().EnableKeyword("STEREO_CUSTOM_UV");
    Instance().EnableKeyword("MONOSCOPIC");
    for (const Case& testCase : cases) {
        SCOPED_TRACE(static_cast<int>(testCase.packing));
        surface->SetStereoPacking(testCase.packing);
        surface->SetStereoEnabled(testCase.stereo);
        Frame();
        EXPECT_EQ(PackingKeywords(), testCase.keywords);
        EXPECT_EQ(Instance().IsKeywordEnabled("USE_STEREO"), testCase.stereo);
        EXPECT_EQ(Instance().GetFloat(UseStereo), testCase.stereo ? 1.0f : 0.0f);
    }
    EXPECT_TRUE(shared->EnabledKeywords().empty()) << "the shared material is never altered";
}

TEST_F(MediaSurfaceTest, HalfModeScaleSurvivesTheVideoReplacingItsTexture) {
    // The y scale of 0.5 is there to show that half mode touches x alone: (1, 0.5) becomes (2,
    // 0.5) and returns to (1, 0.5) when it is switched off.
    Instance().SetTextureScale(MainTexture, {1, 0.5f});
    surface->SetHalfMode(true);
    Frame();
    EXPECT_EQ(Instance().GetTextureScale(MainTexture), Platform::Vec2(2, 0.5f));

    // The video's binding writes the texture and resets the scale behind the surface's back.
    Instance().SetTexture(MainTexture, std::make_shared<Platform::Texture>(4, 4, Platform::TextureFormat::R8));
    Instance().SetTextureScale(MainTexture, {1, 0.5f});
    Frame();
    EXPECT_EQ(Instance().GetTextureScale(MainTexture).x, 1) << "noticed in one late step";
    Frame();
    EXPECT_EQ(Instance().GetTextureScale(MainTexture), Platform::Vec2(2, 0.5f)) << "re-applied in the next";

    surface->SetHalfMode(false);
    Frame();
    EXPECT_EQ(Instance().GetTextureScale(MainTexture), Platform::Vec2(1, 0.5f));
}

TEST_F(MediaSurfaceTest, TellsTheShaderAtOnceWhetherThePictureIsRgbOrPlanes) {
    const auto photo = std::make_shared<Platform::Texture>(4, 4, Platform::TextureFormat::Rgba8);
    surface->SetCurrentTexture(photo);
    EXPECT_EQ(surface->CurrentTexture(), photo);
    // No frame is stepped before this check, so the setter itself must switch the keyword.
    EXPECT_TRUE(Instance().IsKeywordEnabled("RGB_PICTURE"));
    Instance().SetTexture(MainTexture, std::make_shared<Platform::Texture>(4, 4, Platform::TextureFormat::R8));
    Frame();
    EXPECT_FALSE(Instance().IsKeywordEnabled("RGB_PICTURE")) << "the first frame of a video is not drawn as RGB";
}

TEST_F(MediaSurfaceTest, AnUnchangedPhotoWrittenEveryFrameAsksForNoRedraw) {
    const auto photo = std::make_shared<Platform::Texture>(4, 4, Platform::TextureFormat::Rgba8);
    // Half mode is on so that the scale which goes with a newly written texture is covered as
    // well.
    surface->SetHalfMode(true);
    surface->SetCurrentTexture(photo);
    Frame();
    Frame();
    // Takes away the request left by the set-up frames, so the last check sees only what the
    // repeated photo causes.
    scene.TakeRedrawRequest();
    surface->SetCurrentTexture(photo);
    Frame();
    EXPECT_FALSE(scene.TakeRedrawRequest());
}

TEST_F(MediaSurfaceTest, GammaFollowsTheColourSpaceOnlyWhereTheMaterialHasIt) {
    // The colour space is set by a static call and not on the scene, so it outlasts the test,
    // which ends with Gamma.
    Platform::RenderSettings::SetColourSpace(Platform::ColourSpace::Linear);
    Frame();
    EXPECT_TRUE(Instance().IsKeywordEnabled("APPLY_GAMMA"));

    // This source names the keyword but declares no _ApplyGamma, so the surface must leave the
    // keyword on even though the colour space is now Gamma.
    auto plain = std::make_shared<Platform::Material>(
        Platform::Shader::FromSource("Plain", "uniform sampler2D _MainTex;\n#ifdef APPLY_GAMMA\n#endif\n"));
    plain->EnableKeyword("APPLY_GAMMA");
    surface->UseMaterial(plain);
    Platform::RenderSettings::SetColourSpace(Platform::ColourSpace::Gamma);
    Frame();
    EXPECT_TRUE(Instance().IsKeywordEnabled("APPLY_GAMMA")) << "a material without _ApplyGamma keeps its state";
}

TEST_F(MediaSurfaceTest, WithoutAMaterialNothingIsSetOrApplied) {
    surface->UseMaterial(nullptr);
    surface->SetCurrentTexture(std::make_shared<Platform::Texture>(4, 4, Platform::TextureFormat::Rgba8));
    EXPECT_EQ(surface->CurrentTexture(), nullptr);
    Frame();
    EXPECT_EQ(renderer->GetMaterial(), nullptr);
}

} // namespace
