// WinningLine: following the board, growing once, the capped strokes.
#include "screen/WinningLine.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/time/Time.h"
#include "platform/ui/VertexHelper.h"
#include "toolkit/fps/FPSController.h"

namespace {
// Below this a change of place is not worth a new mesh (a hundredth of a unit).
constexpr float STILL = 0.01f;

bool Moved(Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) > STILL || std::fabs(a.y - b.y) > STILL; }
}  // namespace

void WinningLine::Show(Vector2 fromCell, Vector2 toCell, Color core) {
  from = fromCell;
  to = toCell;
  // At 0 OnPopulateMesh draws nothing, so a line shown again does not flash at its old place
  // before LateUpdate has stored the new ends.
  progress = 0;
  SetColor(core);
  gameObject()->SetActive(true);
  SetVerticesDirty();
}

void WinningLine::Hide() { gameObject()->SetActive(false); }

// Goes through world space because the cells and this graphic have separate transforms; this is
// how the line follows the board.
Vector2 WinningLine::ToOwnSpace(Vector2 cellsPoint) const {
  const Vector3 world = Cells->TransformPoint({cellsPoint.x, cellsPoint.y, 0});
  const Vector3 own = rectTransform()->InverseTransformPoint(world);
  return {own.x, own.y};
}

void WinningLine::LateUpdate() {
  if (!Cells) return;
  bool dirty = false;
  if (progress < 1) {
    // Grows by the frame's share of GROW_SEC: a frame a quarter as long adds 0.25. The cap at 1
    // ends the growth, and with it the votes and the forced rebuilds.
    progress = std::min(1.0f, progress + Time::deltaTime() / GROW_SEC);
    if (FPSController) FPSController->AddFPSVote(this, FPSVote::Max, GROW_SEC);
    dirty = true;
  }
  const Vector2 a = ToOwnSpace(from), b = ToOwnSpace(to);
  // The point one board unit to the right of the start; its distance from the start in own space
  // is the factor that turns stroke widths into own units.
  const Vector2 unitEnd = ToOwnSpace({from.x + 1, from.y});
  const float scale = std::hypot(unitEnd.x - a.x, unitEnd.y - a.y);
  if (Moved(a, drawnFrom) || Moved(b, drawnTo) || std::fabs(scale - unitsPerBoardUnit) > 0.0001f) dirty = true;
  // OnPopulateMesh works from these stored values and transforms nothing itself.
  drawnFrom = a;
  drawnTo = b;
  unitsPerBoardUnit = scale;
  if (dirty) SetVerticesDirty();
}

void WinningLine::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  if (progress <= 0) return;
  // Halfway, a line from (0, 0) to (100, 40) ends at (50, 20).
  const Vector2 end{drawnFrom.x + (drawnTo.x - drawnFrom.x) * progress,
                    drawnFrom.y + (drawnTo.y - drawnFrom.y) * progress};
  const float alpha = color().a;
  Color casing = CASING_COLOR;
  // The casing fades together with the core.
  casing.a *= alpha;
  // The wider casing is added first, so the core lies on top of it.
  AddCappedStroke(vh, drawnFrom, end, CASING_WIDTH * unitsPerBoardUnit, casing);
  AddCappedStroke(vh, drawnFrom, end, CORE_WIDTH * unitsPerBoardUnit, color());
}

// A band from a to b with a half disc at each end: one quad and two fans.
void WinningLine::AddCappedStroke(VertexHelper& vh, Vector2 a, Vector2 b, float width, Color c) const {
  const float r = width / 2;
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float len = std::hypot(dx, dy);
  // A line without length gets the direction (1, 0) instead of 0 / 0, and its two caps form a
  // round dot.
  const float ux = len > 0 ? dx / len : 1, uy = len > 0 ? dy / len : 0;
  // The normal, half a width long: for a stroke to the right of width 4 it is (0, 2).
  const float nx = -uy * r, ny = ux * r;
  const Color32 c32(c);
  const Vector2 uv{0.5f, 0.5f};
  // The helper already holds the casing when the core is added, so indices count from here.
  const int base = vh.currentVertCount();
  vh.AddVert({a.x + nx, a.y + ny, 0}, c32, uv);
  vh.AddVert({b.x + nx, b.y + ny, 0}, c32, uv);
  vh.AddVert({b.x - nx, b.y - ny, 0}, c32, uv);
  vh.AddVert({a.x - nx, a.y - ny, 0}, c32, uv);
  vh.AddTriangle(base, base + 1, base + 2);
  vh.AddTriangle(base + 2, base + 3, base);
  const float angle = std::atan2(uy, ux);
  auto cap = [&](Vector2 centre, float start) {
    const int mid = vh.currentVertCount();
    vh.AddVert({centre.x, centre.y, 0}, c32, uv);
    // One more rim point than segments, because each triangle joins two neighbours; the last index
    // used is mid + 1 + CAP_SEGMENTS.
    for (int i = 0; i <= CAP_SEGMENTS; ++i) {
      const float t = start + Mathf::PI * static_cast<float>(i) / CAP_SEGMENTS;
      vh.AddVert({centre.x + r * std::cos(t), centre.y + r * std::sin(t), 0}, c32, uv);
    }
    for (int i = 0; i < CAP_SEGMENTS; ++i) vh.AddTriangle(mid, mid + 1 + i, mid + 2 + i);
  };
  // Each half circle starts and ends on the band's corners: at b it turns from -90 to 90 degrees
  // around the direction, at a from 90 to 270.
  cap(b, angle - Mathf::PI / 2);
  cap(a, angle + Mathf::PI / 2);
}
