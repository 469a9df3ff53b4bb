// AudioClipLoader: makes the samples of deferred clips (AudioClip::Deferred) in the order they were asked
// for, on worker threads, and hands them over to their clips on the main thread in Update. With no worker
// threads (a build without threads) Update makes one clip itself before it hands over. Clips marked with
// UnloadWhenUnused drop their samples once the mixer has held them and holds no use of them any more
// (music that stopped playing), to be made again when next wanted. The workers start with the first
// request; Stop (and the loader's end) waits for them. Every operation belongs to the main thread (or
// to the thread that builds the scene while the window opens, before the first frame).
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"

class AudioClipLoader {
 public:
  static AudioClipLoader& Shared();
  static constexpr int BACKGROUND_NICE = 10;  // the workers' scheduling priority (Linux), below the frames'
  static constexpr int DEFAULT_THREADS = 1;  // one clip at a time keeps the synthesis scratch to one clip's

  AudioClipLoader() = default;
  ~AudioClipLoader();
  AudioClipLoader(const AudioClipLoader&) = delete;
  AudioClipLoader& operator=(const AudioClipLoader&) = delete;

  // Worker threads, at most 8 (0: makers run on the main thread in Update). Waits for the clip being
  // made; what waits stays queued.
  void SetThreads(int count);
  int Threads() const { return threads; }

  // Queues the clip's maker (AudioClip::LoadAudioData calls it); `first` puts it before everything
  // waiting (a clip someone wants to hear now).
  void Request(const AudioClipPtr& clip, bool first = false);
  // Once a frame: hands finished samples over, and drops the samples of unused clips so marked. With
  // nothing on its way and no clip given back by the mixer since the last look, it does nothing.
  void Update();
  // Nothing waits, is being made or is still to be handed over. Takes no lock (the program asks every frame).
  bool Idle() const { return unsettled.load(std::memory_order_acquire) == 0; }
  // Runs Update until Idle (tools and tests).
  void Finish();
  void UnloadWhenUnused(const AudioClipPtr& clip);
  // Drops what waits and waits for the clip being made. The program calls it before it returns from
  // main: a maker still running while static objects go (the synthesiser's tables) would read freed memory.
  void Stop();
  // Stops the shared loader when it goes out of scope, however the run that holds it ends.
  struct StopAtEnd {
    StopAtEnd() = default;
    StopAtEnd(const StopAtEnd&) = delete;
    StopAtEnd& operator=(const StopAtEnd&) = delete;
    ~StopAtEnd() { Shared().Stop(); }
  };

 private:
  struct Job {
    std::weak_ptr<AudioClip> target;
    AudioClip::Maker maker;
    AudioClipPtr made;
  };
  void StartWorkers();
  void StopWorkers();
  void Work();
  void HandOver();
  void UnloadUnused();
  static void ReleaseScratch();
  // Runs the job's maker (without the lock) and lets go of its scratch.
  static void Make(Job& job);
  // Under the lock.
  bool NothingLeft() const { return waiting.empty() && busy == 0 && done.empty(); }

  int threads = DEFAULT_THREADS;
  mutable std::mutex lock;
  std::condition_variable wake, finished;
  std::deque<Job> waiting;
  std::vector<Job> done;
  int busy = 0;
  bool stopping = false;
  std::vector<std::thread> workers;
  // Jobs requested and not handed over yet (waiting, being made or made), read without the lock.
  std::atomic<int> unsettled{0};
  std::vector<std::weak_ptr<AudioClip>> unloadWhenUnused;
  // A marked clip becomes unused only when the mixer gives a use back (AudioClip::MixerReleases), or
  // is unused already when it is marked.
  uint64_t releasesSeen = 0;
  bool marked = false;
};
