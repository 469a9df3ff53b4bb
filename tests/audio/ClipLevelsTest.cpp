// Clip measurement: the loudness reference (a full-scale 997 Hz tone in one channel reads -3.01 LUFS),
// level scaling, the short-sound window, silence and the gate.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "audio/ClipLevels.h"

namespace {

constexpr int SR = AudioClip::FREQUENCY;

// A stereo tone of `seconds`, then `silence` seconds of nothing.
AudioClipPtr Tone(float hz, float left, float right, float seconds, float silence = 0) {
  const int n = static_cast<int>(seconds * SR), total = n + static_cast<int>(silence * SR);
  std::vector<float> d(2 * static_cast<size_t>(total), 0.0f);
  for (int i = 0; i < n; ++i) {
    const float s = std::sin(2 * std::numbers::pi_v<float> * hz * i / SR);
    d[2 * i] = left * s;
    d[2 * i + 1] = right * s;
  }
  return std::make_shared<AudioClip>("tone", std::move(d));
}

TEST(ClipLevelsTest, TonesReadAsTheReferenceSays) {
  struct Case {
    const char* what;
    float hz, left, right, seconds;
    float peak, rms, momentary, integrated;
  } cases[] = {
      {"full scale, one channel", 997, 1, 0, 3, 0, -6.02f, -3.01f, -3.01f},
      {"-20 dBFS, both channels", 997, 0.1f, 0.1f, 3, -20, -23.01f, -20.0f, -20.0f},
      // A 40 ms blip in the 400 ms window: 10 dB below the same tone held.
      {"40 ms blip", 997, 0.1f, 0.1f, 0.04f, -20, -23.01f, -30.0f, -30.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClipLevels l = ClipLevels::Measure(*Tone(c.hz, c.left, c.right, c.seconds));
    EXPECT_NEAR(l.PeakDb, c.peak, 0.05);
    EXPECT_NEAR(l.RmsDb, c.rms, 0.05);
    EXPECT_NEAR(l.MomentaryMaxLufs, c.momentary, 0.3);
    EXPECT_NEAR(l.IntegratedLufs, c.integrated, 0.3);
  }
}

TEST(ClipLevelsTest, LowTonesCountForLessAndHighOnesForMore) {
  const float mid = ClipLevels::Measure(*Tone(997, 0.1f, 0.1f, 3)).IntegratedLufs;
  const float low = ClipLevels::Measure(*Tone(50, 0.1f, 0.1f, 3)).IntegratedLufs;
  const float high = ClipLevels::Measure(*Tone(8000, 0.1f, 0.1f, 3)).IntegratedLufs;
  EXPECT_GT(mid - low, 2);  // the high pass
  EXPECT_LT(mid - low, 8);
  EXPECT_GT(high - mid, 2);  // the shelf, about +4 dB at the top
  EXPECT_LT(high - mid, 5);
}

TEST(ClipLevelsTest, SilenceAndTheGate) {
  ClipLevels quiet = ClipLevels::Measure(*Tone(997, 0, 0, 1));
  EXPECT_EQ(quiet.PeakDb, ClipLevels::SILENCE);
  EXPECT_EQ(quiet.MomentaryMaxLufs, ClipLevels::SILENCE);
  EXPECT_EQ(quiet.IntegratedLufs, ClipLevels::SILENCE);
  ClipLevels empty = ClipLevels::Measure(AudioClip("empty", {}));
  EXPECT_EQ(empty.IntegratedLufs, ClipLevels::SILENCE);

  // Two seconds of tone and eight of silence: the gate leaves the silence out of the average, the
  // plain RMS does not.
  ClipLevels gapped = ClipLevels::Measure(*Tone(997, 0.1f, 0.1f, 2, 8));
  EXPECT_NEAR(gapped.IntegratedLufs, -20.0f, 0.5);  // the windows across the tone's end count a little
  EXPECT_NEAR(gapped.RmsDb, -23.01f - 10 * std::log10(5.0f), 0.05);
}

}  // namespace
