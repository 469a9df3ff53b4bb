// WinningLine: the stroke through the centres of a won game's five tokens, drawn over the end-of-game
// fader so the line stays bright while the rest of the board is dimmed. It follows the board as it
// glides or is panned and zoomed: its ends are cell places on the board, turned into its own space
// each frame, and the mesh is rebuilt only when they moved. It grows from the first token to the last
// once, then rests. A dark casing under the bright core keeps it apart from every skin's tokens.
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Graphic.h"

class FPSController;
class RectTransform;

class WinningLine : public Graphic {
 public:
  // Seconds the stroke takes to reach the last token.
  static constexpr float GROW_SEC = 0.45f;
  // Widths in board units (a cell is HexGeometry::CELL_WIDTH wide).
  static constexpr float CORE_WIDTH = 22;
  static constexpr float CASING_WIDTH = 36;
  static constexpr int CAP_SEGMENTS = 8;
  static constexpr Color CASING_COLOR{0.03f, 0.04f, 0.10f, 0.85f};

  // The board's cell origin: the space the ends are given in.
  Ref<RectTransform> Cells;
  Ref<::FPSController> FPSController;

  // Starts the stroke from `from` to `to` (cell places in Cells' space) in the given colour.
  void Show(Vector2 from, Vector2 to, Color core);
  void Hide();
  // 0 just shown, 1 fully drawn.
  float Progress() const { return progress; }
  // The ends as last drawn, in the line's own space.
  Vector2 DrawnFrom() const { return drawnFrom; }
  Vector2 DrawnTo() const { return drawnTo; }

  void LateUpdate() override;
  void VisitReferences(ReferenceVisitor& v) override {
    Graphic::VisitReferences(v);
    v(Cells);
    v(FPSController);
  }

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  Vector2 ToOwnSpace(Vector2 cellsPoint) const;
  void AddCappedStroke(VertexHelper& vh, Vector2 a, Vector2 b, float width, Color c) const;

  Vector2 from{0, 0}, to{0, 0};
  Vector2 drawnFrom{0, 0}, drawnTo{0, 0};
  float unitsPerBoardUnit = 1;
  float progress = 1;
};
