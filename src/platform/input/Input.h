// Input: the state of mouse, touches, wheel and keys for the current frame, as the engine's input
// reads it. Positions are screen pixels with the origin at the lower left. "Down" and "Up" are edges:
// true only in the frame in which they happened. A single touch also drives the primary mouse button.
// Backends (and scripted runs) feed raw events through the Feed functions; the frame loop calls
// BeginFrame before feeding a frame's events.
#pragma once

#include <array>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"

class Input {
 public:
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition() { return mousePos; }
  static Vector2 mouseScrollDelta() { return scrollDelta; }
  static int touchCount() { return static_cast<int>(touches.size()); }
  static Touch GetTouch(int index);
  static bool GetKey(int keyCode);
  static bool GetKeyDown(int keyCode);
  static bool GetKeyUp(int keyCode);
  static bool anyKeyDown() { return anyDown; }
  // Engine setting: touches also arrive as the primary mouse button (on by default).
  static bool simulateMouseWithTouches() { return mouseFromTouch; }
  static void SetSimulateMouseWithTouches(bool v) { mouseFromTouch = v; }
  // The finger that drives the primary mouse button, -1 when none.
  static int primaryTouchFinger() { return primaryFinger; }

  // Frame loop and backends.
  static void BeginFrame();
  static void FeedMouseMove(Vector2 position);
  static void FeedMouseButton(int button, bool down, Vector2 position);
  static void FeedWheel(Vector2 delta);
  static void FeedKey(int keyCode, bool down);
  static void FeedTouch(int fingerId, TouchPhase phase, Vector2 position);
  static void Reset();

 private:
  static constexpr int BUTTONS = 3;
  static inline std::array<bool, BUTTONS> held{}, down{}, up{};
  static inline std::array<bool, KeyCode::Count> keyHeld{}, keyDown{}, keyUp{};
  static inline bool keyEdges = false;  // keyDown or keyUp holds a key
  static inline bool anyDown = false;
  static inline Vector2 mousePos;
  static inline Vector2 scrollDelta;
  static inline std::vector<Touch> touches;
  static inline std::vector<Vector2> touchStartOfFrame;
  static inline bool mouseFromTouch = true;
  static inline int primaryFinger = -1;
};
