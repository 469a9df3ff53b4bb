// Outline8: eight shadow copies behind the graphic, the graphic's own vertices last and unchanged.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "platform/ui/Image.h"
#include "toolkit/graphics/Outline8.h"

namespace {

using Outline8Test = SceneFixture;

// Nine copies of a quad at six vertices each give 54: shadow copy k starts at index k * 6 and the
// graphic's own vertices at 48.
TEST_F(Outline8Test, QuadBecomesFiftyFourVerticesOwnLast) {
  GameObject* go = GameObject::Create("Label");
  go->transform()->SetSizeDelta({10, 10});
  auto* image = go->AddComponent<Image>();
  // Alpha 0.5 becomes 128 as a byte, and the opaque effect colour leaves it at 128 in the shadow
  // copies.
  image->SetColor({1, 0, 0, 0.5f});
  std::vector<UIVertex> plain;
  // Taken before the outline is added, so this is the unmodified mesh that the later result is
  // compared with.
  image->GetMesh(1).GetUIVertexStream(plain);
  ASSERT_EQ(plain.size(), 6u);

  auto* outline = go->AddComponent<Outline8>();
  outline->SetEffectColor({0, 0, 1, 1});
  outline->SetEffectDistance({2, 3});
  std::vector<UIVertex> out;
  image->GetMesh(1).GetUIVertexStream(out);
  ASSERT_EQ(out.size(), 54u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(out[48 + i].position, plain[i].position);
    EXPECT_EQ(out[48 + i].color, plain[i].color);
  }
  const Vector2 offsets[8] = {{2, 3}, {2, -3}, {-2, 3}, {-2, -3}, {0, 3}, {0, -3}, {-2, 0}, {2, 0}};
  for (int k = 0; k < 8; ++k) {
    const UIVertex& v = out[k * 6];
    EXPECT_FLOAT_EQ(v.position.x, plain[0].position.x + offsets[k].x) << k;
    EXPECT_FLOAT_EQ(v.position.y, plain[0].position.y + offsets[k].y) << k;
    EXPECT_EQ(v.color, Color32(0, 0, 255, 128 * 255 / 255)) << k;  // alpha scaled by the vertex's
  }

  // A disabled outline must drop out of the next mesh; the reused vector also shows that the
  // stream replaces old contents.
  outline->SetEnabled(false);
  image->GetMesh(1).GetUIVertexStream(out);
  EXPECT_EQ(out.size(), 6u);
}

}  // namespace
