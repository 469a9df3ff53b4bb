// AudioClipLoader: makes the samples of deferred clips (AudioClip::Deferred) in the order they were asked
// for, on worker threads, and hands them over to their clips on the main thread in Update. With no worker
// threads (a build without threads) Update makes one clip itself before it hands over. Clips marked with
// UnloadWhenUnused drop their samples as soon as the mixer holds no use of them (music that is not
// playing), to be made again when next wanted. The workers start with the first request; the loader
// waits for them when it goes. Every operation belongs to the main thread.
#pragma once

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
  static constexpr int DEFAULT_THREADS = 1;  // one clip at a time keeps the synthesis scratch to one clip's

  AudioClipLoader() = default;
  ~AudioClipLoader();
  AudioClipLoader(const AudioClipLoader&) = delete;
  AudioClipLoader& operator=(const AudioClipLoader&) = delete;

  // Worker threads (0: makers run on the main thread in Update). Takes effect before the first request.
  void SetThreads(int count);
  int Threads() const { return threads; }

  // Queues the clip's maker (AudioClip::LoadAudioData calls it).
  void Request(const AudioClipPtr& clip);
  // Once a frame: hands finished samples over, and drops the samples of unused clips so marked.
  void Update();
  // Nothing waits, is being made or is still to be handed over.
  bool Idle() const;
  // Runs Update until Idle (tools and tests).
  void Finish();
  void UnloadWhenUnused(const AudioClipPtr& clip);

 private:
  struct Job {
    std::weak_ptr<AudioClip> target;
    AudioClip::Maker maker;
    AudioClipPtr made;
  };
  void StartWorkers();
  void Work();
  static void ReleaseScratch();

  int threads = DEFAULT_THREADS;
  mutable std::mutex lock;
  std::condition_variable wake, finished;
  std::deque<Job> waiting;
  std::vector<Job> done;
  int busy = 0;
  bool stopping = false;
  std::vector<std::thread> workers;
  std::vector<std::weak_ptr<AudioClip>> unloadWhenUnused;
};
