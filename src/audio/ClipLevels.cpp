// ClipLevels: K-weighting (a high shelf for the head's effect and a high pass), 400 ms windows every
// 100 ms, the absolute gate at -70 LUFS and the relative gate 10 LU below the ungated mean.
#include "audio/ClipLevels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The two K-weighting stages, as published for 48 kHz.
struct Stage {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double operator()(double x) {
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

Stage Shelf() { return {1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585}; }
Stage HighPass() { return {1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621}; }

double Lufs(double meanSquare) { return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : ClipLevels::SILENCE; }
float Db(double level) { return level > 0 ? static_cast<float>(20 * std::log10(level)) : ClipLevels::SILENCE; }

}  // namespace

ClipLevels ClipLevels::Measure(const AudioClip& clip) {
  ClipLevels out;
  const int n = clip.GetSamples();
  if (n == 0) return out;
  // Per-frame K-weighted power summed over both channels, as running sums for the windows.
  std::vector<double> sums(static_cast<size_t>(n) + 1, 0.0);
  Stage sl = Shelf(), hl = HighPass(), sr = Shelf(), hr = HighPass();
  double peak = 0, square = 0;
  for (int i = 0; i < n; ++i) {
    const double l = clip.Sample(i, 0), r = clip.Sample(i, 1);
    peak = std::max({peak, std::fabs(l), std::fabs(r)});
    square += l * l + r * r;
    const double kl = hl(sl(l)), kr = hr(sr(r));
    sums[i + 1] = sums[i] + kl * kl + kr * kr;
  }
  out.PeakDb = Db(peak);
  out.RmsDb = Db(std::sqrt(square / (2.0 * n)));

  const int window = AudioClip::FREQUENCY * 4 / 10, hop = AudioClip::FREQUENCY / 10;
  std::vector<double> blocks;
  for (int s = 0;; s += hop) {
    const int e = std::min(n, s + window);
    blocks.push_back((sums[e] - sums[s]) / window);
    if (s + window >= n) break;
  }
  out.MomentaryMaxLufs = static_cast<float>(Lufs(*std::max_element(blocks.begin(), blocks.end())));

  auto gatedMean = [&](double threshold) {
    double sum = 0;
    int count = 0;
    for (double b : blocks)
      if (Lufs(b) > threshold) {
        sum += b;
        ++count;
      }
    return count ? sum / count : 0.0;
  };
  const double ungated = gatedMean(-70);
  out.IntegratedLufs = static_cast<float>(ungated > 0 ? Lufs(gatedMean(Lufs(ungated) - 10)) : SILENCE);
  return out;
}
