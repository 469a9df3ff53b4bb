// Input: edge tracking and touch bookkeeping.
#include "platform/input/Input.h"

#include <algorithm>

namespace {
// Turns raw fed events into per-frame state. Held tables persist, while BeginFrame clears the edge
// tables, the wheel and touch movement; it must run before a frame's events, or it wipes their
// edges. An edge is recorded only when the fed state differs from the held one, so a repeated
// key-down event raises no second edge. Touches are kept by finger id, and one of them can also
// drive mouse button 0.
bool ValidButton(int b) { return b >= 0 && b < 3; }
bool ValidKey(int k) { return k > 0 && k < KeyCode::Count; }
}  // namespace

bool Input::GetMouseButton(int b) { return ValidButton(b) && held[b]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && down[b]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && up[b]; }
bool Input::GetKey(int k) { return ValidKey(k) && keyHeld[k]; }
bool Input::GetKeyDown(int k) { return ValidKey(k) && keyDown[k]; }
bool Input::GetKeyUp(int k) { return ValidKey(k) && keyUp[k]; }

Touch Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) return {};
  return touches[index];
}

void Input::BeginFrame() {
  down.fill(false);
  up.fill(false);
  // Most frames have no key event: the key tables are cleared only after one.
  if (keyEdges) {
    keyDown.fill(false);
    keyUp.fill(false);
    keyEdges = false;
  }
  anyDown = false;
  scrollDelta = {};
  // Ended touches leave; the others start the frame stationary with no movement yet.
  touches.erase(std::remove_if(touches.begin(), touches.end(),
                               [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
                touches.end());
  for (auto& t : touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
}

void Input::FeedMouseMove(Vector2 position) { mousePos = position; }

void Input::FeedMouseButton(int button, bool isDown, Vector2 position) {
  mousePos = position;
  if (!ValidButton(button)) return;
  // A press and a release fed in one frame set both edges and leave held false, so a quick click
  // is not lost.
  if (isDown && !held[button]) down[button] = true;
  if (!isDown && held[button]) up[button] = true;
  held[button] = isDown;
}

void Input::FeedWheel(Vector2 delta) { scrollDelta += delta; }

void Input::FeedKey(int k, bool isDown) {
  if (!ValidKey(k)) return;
  if (isDown && !keyHeld[k]) {
    keyDown[k] = true;
    anyDown = true;
    keyEdges = true;
  }
  if (!isDown && keyHeld[k]) {
    keyUp[k] = true;
    keyEdges = true;
  }
  keyHeld[k] = isDown;
}

void Input::FeedTouch(int fingerId, TouchPhase phase, Vector2 position) {
  auto it = std::find_if(touches.begin(), touches.end(), [fingerId](const Touch& t) { return t.fingerId == fingerId; });
  if (phase == TouchPhase::Began) {
    if (it == touches.end()) {
      touches.push_back({fingerId, position, {}, TouchPhase::Began});
    } else {
      it->position = position;
      it->phase = TouchPhase::Began;
    }
    // A second finger does not take over the button. If the primary finger lifts while another
    // stays down, button 0 is released and waits for the next Began.
    if (mouseFromTouch && primaryFinger < 0) {
      primaryFinger = fingerId;
      FeedMouseButton(0, true, position);
    }
    return;
  }
  if (it == touches.end()) return;
  // Movement adds up over the frame: moves from 10 to 14 and then 20 give 10.
  it->deltaPosition += position - it->position;
  it->position = position;
  if (phase == TouchPhase::Moved) {
    // A touch that began this frame keeps Began, so readers don't miss its start.
    if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
  } else {
    it->phase = phase;
  }
  if (mouseFromTouch && fingerId == primaryFinger) {
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
      primaryFinger = -1;
      FeedMouseButton(0, false, position);
    } else {
      FeedMouseMove(position);
    }
  }
}

void Input::Reset() {
  held.fill(false);
  keyHeld.fill(false);
  touches.clear();
  primaryFinger = -1;
  // Clears the edges too, so whatever was held disappears without an Up edge.
  BeginFrame();
}
