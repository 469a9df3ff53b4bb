// CameraFollowMath: the numbers behind the camera follow. Scroll positions are the scroll view's
// normalised position ((0, 0) shows the content's lower-left corner, (1, 1) its upper-right one).
// Autoscroller uses the glide target and step maths, Autozoomer the zoom step, GameController the
// visibility test, the fitted zoom and the on-screen rectangle.
#pragma once

#include <span>
#include <utility>

#include "model/FMove.h"
#include "model/Int2.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

class CameraFollowMath {
 public:
  // How much of the content the viewport shows, in content units.
  static Vector2 VisibleRegionSize(Vector2 viewportLowerLeft, Vector2 viewportUpperRight, Vector2 contentScale);
  // The scroll position that centres the view on localPos (from the content's lower-left corner),
  // clamped to the content: 0 or 1 near its edges.
  static Vector2 NormalizedPosition(Vector2 localPos, Vector2 contentSize, Vector2 visible);
  // The point to centre the view on so that target ends up edgeDistance inside the view's edge, on the
  // side where it lies from the view's centre; a target at the centre stays where it is.
  static Vector2 WithinEdgeTarget(Vector2 target, Vector2 viewCentre, Vector2 visible, float edgeDistance);

  // One glide step of the scroll position; arrived tells whether the position before the step was
  // already within the arrive distance (squared) of the target.
  static Vector2 ScrollStep(Vector2 now, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed, float dt,
                            float arriveDistance2, bool& arrived);
  // One glide step of the zoom; arrived tells whether the new zoom is within arriveDistance of target.
  static float ZoomStep(float now, float target, float& velocity, float smoothTime, float maxSpeed, float dt,
                        float arriveDistance, bool& arrived);

  // The probe margin of the visibility test: a fraction of the view on each side, in [0, 0.49].
  static float VisibilityMargin(float fractionOfScreen);
  // The two probe points inside a view rectangle.
  static std::pair<Vector2, Vector2> VisibilityProbes(const Rect& view, float margin);
  // Whether cell lies between the probe cells a and b: inclusively with partiallyMeans, else strictly.
  static bool IsCellBetween(Int2 cell, Int2 a, Int2 b, bool partiallyMeans);

  // A rectangle on screen, x from the left and y from the top edge, in pixels.
  static Rect RectangleToScreenSpace(Vector2 rectSize, Vector3 lossyScale, Vector3 worldPosition, Vector2 pivot,
                                     float screenHeight);

  // The middle of the longest stretch of [low, high] that none of the covered spans (each a pair low,
  // high in any order) overlaps; the middle of [low, high] when every part is covered.
  static float FreeBandCentre(float low, float high, std::span<const std::pair<float, float>> covered);

  // The largest zoom at which the tokens' extent, one cell more on each side and one more, fits into
  // avail (the board's area, the canvas in portrait, minus two player HUD heights and one cell), never
  // below minZoom.
  static float DesiredZoom(std::span<const FMove> moves, int tableArraySize, Vector2 canvasSize, float hudHeight,
                           float minZoom);
};
