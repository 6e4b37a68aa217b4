#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace {

class MaterialTest : public ::testing::Test {
protected:
    void SetUp() override { scene.Load(); }

    ManualClock clock;
    Scene scene{clock};
};

TEST_F(MaterialTest, RendererInstanceIsACopyMadeOnceAfterEachAssignment) {
    auto shader = Shader::FromSource("Surface", "uniform sampler2D _MainTex;\nuniform float Stereo;\n");
    const int mainTexture = Shader::PropertyToId("_MainTex");
    EXPECT_EQ(Shader::PropertyToId("_MainTex"), mainTexture);
    EXPECT_NE(Shader::PropertyToId("Stereo"), mainTexture);

    auto shared = std::make_shared<Material>(shader);
    EXPECT_TRUE(shared->HasProperty("Stereo"));
    EXPECT_FALSE(shared->HasProperty("UseStereo"));
    shared->SetTextureScale(mainTexture, {1, 3});
    auto renderer = scene.CreateObject("Display")->AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer->GetMaterial(), nullptr) << "nothing to copy";

    renderer->SetSharedMaterial(shared);
    const auto instance = renderer->GetMaterial();
    ASSERT_NE(instance, shared);
    EXPECT_EQ(renderer->GetMaterial(), instance) << "made once";
    instance->SetTextureScale(mainTexture, {2, instance->GetTextureScale(mainTexture).y});
    instance->EnableKeyword("STEREO_TOP_BOTTOM");
    EXPECT_EQ(instance->GetTextureScale(mainTexture), Vec2(2, 3));
    EXPECT_EQ(shared->GetTextureScale(mainTexture), Vec2(1, 3)) << "the shared material is untouched";
    EXPECT_FALSE(shared->IsKeywordEnabled("STEREO_TOP_BOTTOM"));
    EXPECT_EQ(renderer->DrawnMaterial(), instance);

    renderer->SetSharedMaterial(shared);
    EXPECT_EQ(renderer->DrawnMaterial(), shared) << "assigning drops the instance";
    EXPECT_NE(renderer->GetMaterial(), instance);
    EXPECT_EQ(renderer->GetMaterial()->GetTextureScale(mainTexture), Vec2(1, 3));
}

} // namespace
