// Time: the engine's clocks. Scaled game time and delta (timeScale applied, delta capped at
// maximumDeltaTime), unscaled delta, frame count and real time since start. The frame loop advances it
// once per frame; tests may drive it with Advance.
#pragma once

class Time {
 public:
  static float time() { return timeNow; }
  static float deltaTime() { return delta; }
  static float unscaledTime() { return unscaledNow; }
  static float unscaledDeltaTime() { return unscaledDelta; }
  static float timeScale() { return scale; }
  static void SetTimeScale(float value) { scale = value < 0 ? 0 : value; }
  static int frameCount() { return frames; }
  static float maximumDeltaTime() { return maxDelta; }
  static float realtimeSinceStartup();

  // Frame loop: starts a new frame that lasted unscaledSeconds.
  static void Advance(float unscaledSeconds);
  // Back to time 0, frame 0, scale 1 (new runs and tests).
  static void Reset();

 private:
  static inline float timeNow = 0, delta = 0, unscaledNow = 0, unscaledDelta = 0, scale = 1;
  static inline float maxDelta = 1.0f / 3.0f;
  static inline int frames = 0;
};
