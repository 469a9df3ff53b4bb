// The rail graphic in a scene: its mesh, rebuilds on texture change only, and texture coordinates laid
// out in screen pixels.
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "screen/TableRail.h"

namespace {

// Builds a small scene for each test and reads the rail's mesh back through GetMesh. The 1000 x
// 800 rail is centred in its root, so its outer corners lie at 500 and 400 either side of its
// middle. Calling GetMesh also clears the dirty flag, which the texture test needs before it can
// see whether a setter raises it again.
class TableRailTest : public ::testing::Test {
 protected:
  Scene scene;
  TableRail* rail = nullptr;

  void SetUp() override {
    GameObject* root = GameObject::Create("Root");
    root->transform()->SetSizeDelta({1080, 1920});
    // This is half of 1080 x 1920, which puts the rail's lower left corner at 540 - 500 = 40 and
    // 960 - 400 = 560.
    root->transform()->SetAnchoredPosition({540, 960});
    GameObject* go = GameObject::Create("Rail", root);
    go->transform()->SetSizeDelta({1000, 800});
    rail = go->AddComponent<TableRail>();
  }
};

TEST_F(TableRailTest, BuildsTheRingWithItsTint) {
  rail->SetColor({0.8f, 0.8f, 0.8f, 0.2f});
  const VertexHelper& mesh = rail->GetMesh(1);
  ASSERT_EQ(mesh.currentVertCount(), 8);
  ASSERT_EQ(mesh.currentIndexCount(), 24);
  EXPECT_EQ(mesh.Vertices()[6].position, (Vector3{400, 300, 0}));
  EXPECT_EQ(mesh.Vertices()[0].color, (Color32{204, 204, 204, 51}));
  // The rail sits at the screen's centre: vertex 0 is screen (40, 560).
  EXPECT_NEAR(mesh.Vertices()[0].uv0.x, 40 / 300.0f, 1e-5);
  EXPECT_NEAR(mesh.Vertices()[0].uv0.y, 560 / 300.0f, 1e-5);
  EXPECT_EQ(rail->mainTexture(), nullptr);
}

TEST_F(TableRailTest, OnlyADifferentTextureRebuilds) {
  auto tex = Texture::CreateSolid(4, 4, 0xffffffffu, "rail");
  rail->GetMesh(1);
  // No texture has been set yet, so null equals the current value and nothing becomes dirty.
  rail->SetTexture(nullptr);
  EXPECT_FALSE(rail->IsVerticesDirty());
  rail->SetTexture(tex.get());
  EXPECT_TRUE(rail->IsVerticesDirty());
  EXPECT_EQ(rail->mainTexture(), tex.get());
  rail->GetMesh(1);
  rail->SetTexture(tex.get());
  EXPECT_FALSE(rail->IsVerticesDirty());
}

TEST_F(TableRailTest, UVRectIsGuardedAndOffsetsShapeTheRing) {
  rail->SetUVRect({0, 0, 0, 128});
  EXPECT_FLOAT_EQ(rail->UVRect().width, 0.0002f);
  rail->SetUVRect({0, 0, 128, 128});
  rail->SetOffsets({40, 30}, {20, 10});
  const VertexHelper& mesh = rail->GetMesh(1);
  // The first offset moves the lower left inner corner inwards, -500 + 40 and -400 + 30; the
  // second moves the upper right one, 500 - 20 and 400 - 10.
  EXPECT_EQ(mesh.Vertices()[4].position, (Vector3{-460, -370, 0}));
  EXPECT_EQ(mesh.Vertices()[6].position, (Vector3{480, 390, 0}));
}

}  // namespace
