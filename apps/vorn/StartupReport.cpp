// StartupReport: clock readings, /proc/self/status and the engine's own counts.
#include "StartupReport.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "platform/audio/AudioClip.h"
#include "platform/ui/Texture.h"

namespace {

// Whole nanoseconds on the wall clock. The seconds are widened to long long before the
// multiplication: 2 s and 5 ns give 2000000005.
long long NowNs() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// A "Name:   1234 kB" line of /proc/self/status, in bytes.
long long StatusBytes(const std::string& status, const char* name) {
  // atoll skips the blanks after the name and stops at " kB": "VmRSS:   1234 kB" gives 1234 * 1024
  // = 1263616. A name that isn't found counts as 0.
  const size_t at = status.find(name);
  return at == std::string::npos ? 0 : std::atoll(status.c_str() + at + std::strlen(name)) * 1024;
}

// A file that can't be opened gives an empty string, and StatusBytes then reports 0 for every
// name.
std::string ReadStatus() {
  std::ifstream in("/proc/self/status");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

double Mb(long long bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

}  // namespace

// Only the variable's presence counts, not its value.
StartupReport::StartupReport() : enabled(std::getenv("VORN_STARTUP_REPORT") != nullptr) {
  const char* launch = std::getenv("VORN_LAUNCH_NS");
  launchNs = launch ? std::atoll(launch) : NowNs();
}

// Nanoseconds to milliseconds: a difference of 2500000 gives 2.5.
double StartupReport::Milliseconds() const { return static_cast<double>(NowNs() - launchNs) / 1e6; }

StartupReport::Memory StartupReport::Sample() {
  const std::string status = ReadStatus();
  Memory m;
  m.rss = StatusBytes(status, "VmRSS:");
  m.rssAnon = StatusBytes(status, "RssAnon:");
  m.rssFile = StatusBytes(status, "RssFile:");
#if defined(__GLIBC__)
  // Blocks handed out from the heap plus those malloc mapped on their own, which uordblks leaves
  // out.
  const struct mallinfo2 heap = mallinfo2();
  m.heap = static_cast<long long>(heap.uordblks + heap.hblkhd);
#endif
  m.clips = AudioClip::HeldBytes();
  // A texture's pixels go to exactly one of the two sums, by its name; its renderer copy is added
  // to the same total in both cases.
  for (const Texture* t : Texture::Live()) {
    (t->name() == "font atlas" ? m.fonts : m.pictures) += t->PixelBytes();
    m.rendererCopies += t->RendererBytes();
  }
  return m;
}

void StartupReport::FrameEnded(int shownFrames) {
  if (!enabled) return;
  ++frames;
  // A negative time means "not yet", so later frames leave the first reading alone. It is taken
  // before Sample, whose own cost stays out of it.
  if (shownFrames > 0 && firstFrameMs < 0) firstFrameMs = Milliseconds();
  const Memory now = Sample();
  // The whole sample is replaced at once, so the parts in the breakdown belong to the same frame;
  // on a tie the earlier frame stays.
  if (now.rss > atPeak.rss) atPeak = now;
}

void StartupReport::Mark(const char* what) {
  if (!enabled) return;
  char line[96];
  // Longer text is cut to fit the buffer. The closing comma lets Print put "first frame" straight
  // after the last mark.
  std::snprintf(line, sizeof line, "%s %.1f ms, ", what, Milliseconds());
  marks += line;
}

void StartupReport::ClipsReady() {
  // May be called after every frame: only the first call sets the time.
  if (enabled && clipsReadyMs < 0) clipsReadyMs = Milliseconds();
}

void StartupReport::Print() const {
  if (!enabled) return;
  // The kernel's own high-water mark, so it also covers peaks between two samples.
  const long long hwm = StatusBytes(ReadStatus(), "VmHWM:");
  const Memory& p = atPeak;
  // What the named parts leave over: a heap of 100 MB with clips 30, pictures 20, fonts 5 and
  // copies 10 leaves 35.
  const long long rest = p.heap - p.clips - p.pictures - p.fonts - p.rendererCopies;
  std::fprintf(stderr,
               "startup: %sfirst frame %.1f ms, clips ready %.1f ms, %d frames\n"
               "memory: peak resident %.1f MB (whole run)\n"
               "memory: at the frame with most resident %.1f MB: anonymous %.1f MB, file-backed (code, fonts) "
               "%.1f MB, heap in use %.1f MB\n"
               "memory:   clips %.1f MB, pictures %.1f MB, font atlases %.1f MB, renderer copies %.1f MB, "
               "rest of the heap (scene, caches) %.1f MB\n"
               "memory: clips at most %.1f MB\n",
               marks.c_str(), firstFrameMs, clipsReadyMs, frames, Mb(hwm), Mb(p.rss), Mb(p.rssAnon), Mb(p.rssFile), Mb(p.heap),
               Mb(p.clips), Mb(p.pictures), Mb(p.fonts), Mb(p.rendererCopies), Mb(rest),
               Mb(AudioClip::PeakHeldBytes()));
}
