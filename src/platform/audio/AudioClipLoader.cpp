// AudioClipLoader: the queue, the workers and the hand-over.
#include "platform/audio/AudioClipLoader.h"

#include <algorithm>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

// Queues makers, runs them on background threads and gives the results to their clips on the main
// thread. A job moves from `waiting` through a worker into `done`, and `HandOver` empties `done`
// from `Update`. The mutex guards both queues, `busy` and `stopping`, while `unsettled` counts a
// job from `Request` until it is handed over or dropped.
AudioClipLoader& AudioClipLoader::Shared() {
  static AudioClipLoader loader;
  return loader;
}

AudioClipLoader::~AudioClipLoader() { Stop(); }

void AudioClipLoader::Stop() {
  {
    std::lock_guard<std::mutex> g(lock);
    // Only dropped jobs leave the count here: with one clip being made and two waiting, 3 becomes
    // 1, and the next `Update` settles the last.
    unsettled -= static_cast<int>(waiting.size());
    waiting.clear();
  }
  StopWorkers();
}

void AudioClipLoader::StopWorkers() {
  {
    std::lock_guard<std::mutex> g(lock);
    stopping = true;
  }
  wake.notify_all();
  // A worker in the middle of a clip still puts it in `done` before it sees `stopping`, so that
  // result is not lost.
  for (auto& w : workers) w.join();
  workers.clear();
  std::lock_guard<std::mutex> g(lock);
  stopping = false;
}

void AudioClipLoader::SetThreads(int count) {
  StopWorkers();
  threads = std::clamp(count, 0, 8);
  bool queued;
  {
    std::lock_guard<std::mutex> g(lock);
    queued = !waiting.empty();
  }
  if (queued) StartWorkers();
}

void AudioClipLoader::StartWorkers() {
  std::lock_guard<std::mutex> g(lock);
  // Tops up to `threads`, so calling it on every request adds nothing once all run.
  for (int i = static_cast<int>(workers.size()); i < threads; ++i) workers.emplace_back([this] { Work(); });
}

void AudioClipLoader::Request(const AudioClipPtr& clip, bool first) {
  {
    std::lock_guard<std::mutex> g(lock);
    // Later urgent requests overtake earlier ones: with A, B waiting, urgent C then D give D, C,
    // A, B.
    if (first) waiting.push_front({clip, clip->maker, nullptr});
    else waiting.push_back({clip, clip->maker, nullptr});
    ++unsettled;
  }
  StartWorkers();
  wake.notify_one();
}

// A synthesised clip leaves megabytes of freed scratch in its thread's malloc arena; without a trim the
// process keeps them resident.
void AudioClipLoader::ReleaseScratch() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

void AudioClipLoader::Make(Job& job) {
  job.made = job.maker();
  ReleaseScratch();
}

void AudioClipLoader::Work() {
#if defined(__linux__)
  // Clips are background work: on a machine with few cores the frames, the first one above all, come
  // first (a thread's own nice value; the other threads keep theirs).
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), BACKGROUND_NICE);
#endif
  std::unique_lock<std::mutex> g(lock);
  for (;;) {
    wake.wait(g, [this] { return stopping || !waiting.empty(); });
    if (stopping) return;
    Job job = std::move(waiting.front());
    waiting.pop_front();
    // Counted under the same lock as the pop, so `NothingLeft` never misses a job between queue
    // and `done`.
    ++busy;
    g.unlock();
    Make(job);
    g.lock();
    --busy;
    done.push_back(std::move(job));
    finished.notify_all();
  }
}

void AudioClipLoader::Update() {
  if (unsettled.load(std::memory_order_acquire) > 0) HandOver();
  // Read before the scan, so a use given back during it triggers another look next frame.
  const uint64_t releases = AudioClip::MixerReleases();
  if (releases != releasesSeen || marked) {
    releasesSeen = releases;
    marked = false;
    UnloadUnused();
  }
}

void AudioClipLoader::HandOver() {
  if (threads == 0) {
    Job job;
    {
      std::lock_guard<std::mutex> g(lock);
      if (!waiting.empty()) {
        job = std::move(waiting.front());
        waiting.pop_front();
      }
    }
    if (job.maker) {
      Make(job);
      std::lock_guard<std::mutex> g(lock);
      done.push_back(std::move(job));
    }
  }
  std::vector<Job> ready;
  {
    std::lock_guard<std::mutex> g(lock);
    // Swapping keeps the lock short; `Adopt` then runs without it.
    ready.swap(done);
  }
  for (Job& j : ready)
    if (AudioClipPtr clip = j.target.lock()) clip->Adopt(j.made);
  // Jobs whose clip has died count too, or `Idle` would never return true.
  unsettled -= static_cast<int>(ready.size());
  ready.clear();  // the makers' empty husks go here, on the main thread
}

void AudioClipLoader::UnloadUnused() {
  for (auto it = unloadWhenUnused.begin(); it != unloadWhenUnused.end();) {
    AudioClipPtr clip = it->lock();
    if (!clip) {
      it = unloadWhenUnused.erase(it);
      continue;
    }
    if (clip->UsedSinceLoaded()) clip->UnloadAudioData();
    // The clip stays listed, so its samples can be dropped again after a reload.
    ++it;
  }
}

void AudioClipLoader::Finish() {
  for (;;) {
    Update();
    std::unique_lock<std::mutex> g(lock);
    if (NothingLeft()) return;
    if (threads > 0) finished.wait(g, [this] { return !done.empty() || (waiting.empty() && busy == 0); });
  }
}

void AudioClipLoader::UnloadWhenUnused(const AudioClipPtr& clip) {
  for (auto& w : unloadWhenUnused)
    if (w.lock() == clip) return;
  unloadWhenUnused.emplace_back(clip);
  marked = true;
}
