// GameScreenLayout: places the game screen's parts for the shape of the window. A part is built in its
// portrait place; the builders register the places it takes in a wide portrait window (a tablet: the
// buttons beside the board instead of over it) and in a landscape one (the HUDs as columns beside the
// board, player 1 left and player 2 right, the buttons between them and the board). The shape is
// judged from the screen's own rectangle in every layout pass, so a resize switches it at once; parts
// are moved only when the shape changes.
#pragma once

#include <optional>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "scene/hud/HudSceneKit.h"

class RectTransform;

class GameScreenLayout : public Component {
 public:
  enum class Shape { Portrait, WidePortrait, Landscape };

  // From this width / height on, the HUDs stand beside the board (a 4:3 tablet held sideways too).
  static constexpr float LANDSCAPE_ASPECT = 4.0f / 3.0f;

  struct Slot {
    Ref<RectTransform> Target;
    HudSceneKit::Place Places[3];
    // The local rotation per shape, for parts that turn with the shape (the turn markers); parts whose
    // rotation the game sets (turned for a player opposite) have none.
    std::optional<float> Rotations[3];
    void VisitReferences(ReferenceVisitor& v) { v(Target); }
  };

  // The shape of a screen rectangle of this size (canvas units); the wide portrait needs room for a
  // button column on each side of a phone-wide board.
  static Shape ShapeOf(Vector2 size);

  // Registers go, in its current (portrait) place; a missing place keeps the portrait one. A landscape
  // rotation makes the part's rotation follow the shape as well.
  void Add(GameObject* go, const std::optional<HudSceneKit::Place>& wide,
           const std::optional<HudSceneKit::Place>& landscape, std::optional<float> landscapeRotation = {});

  // Registers a part that covers the board's view: between the HUD strips (portrait), also clear of
  // a button column on each side (wide portrait), between the button columns beside the HUD columns
  // (landscape). Built in the portrait place.
  void AddLikeBoardView(GameObject* go);
  // From the screen's side edge to the board's view in a landscape window: a HUD column and a button
  // column.
  static float LandscapeBoardInset();

  Shape shape() const { return applied.value_or(Shape::Portrait); }

  void Awake() override { wantsLayout = true; }
  void OnEnable() override { Apply(); }
  void SetLayout() override { Apply(); }
  void VisitReferences(ReferenceVisitor& v) override;

 private:
  std::vector<Slot> slots;
  std::optional<Shape> applied;
  // The scene's version when the shape was last judged: the screen's rectangle cannot have changed
  // while it stands still, so a layout pass at rest reads no rectangle.
  unsigned long long judgedVersion = 0;

  void Apply();
  void ApplyShape(Shape now);
};
