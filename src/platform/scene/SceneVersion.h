// SceneVersion: counts the changes to anything a frame's picture is made from: placement and size,
// activity, the hierarchy and its components, enabled flags, graphics and their meshes, canvas groups,
// canvases and textures. While it stands still, building the frame again would give the same
// triangles, so the frame loop builds none. Setters count only real changes (the same value again is
// none), so layout that settles and values set every frame to what they are cost nothing.
#pragma once

class SceneVersion {
 public:
  static void Bump() { ++count; }
  static unsigned long long value() { return count; }
  // Assigns and counts a change when the value differs.
  template <class T>
  static void Assign(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Bump();
  }

 private:
  static inline unsigned long long count = 0;
};
