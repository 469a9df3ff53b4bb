// Quitting on SIGTERM and SIGINT, and saving when an error escapes the frame loop: the first signal
// only asks (the loop ends after its frame), a second one ends the process at once; an exception that
// leaves a guarded scope saves once on its way out, a normal end saves nothing there.
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/app/QuitSignal.h"
#include "platform/app/SaveOnException.h"

namespace {

// Counts frames; throws in frame `throwAt` (0: never); never ends the run itself.
class CountingDriver : public FrameDriver {
 public:
  explicit CountingDriver(int throwAt = 0) : throwAt(throwAt) {}
  bool BeginFrame(Engine&, std::vector<InputEvent>&) override {
    if (++frames == throwAt) throw std::runtime_error("fault in frame");
    return true;
  }
  void EndFrame(Engine&) override { if (frames == signalAt) std::raise(signalNumber); }
  int exitCode() const override { return 0; }
  int frames = 0, throwAt = 0, signalAt = 0, signalNumber = SIGTERM;
};

class QuitSignalTest : public ::testing::Test {
 protected:
  ~QuitSignalTest() override { QuitSignal::Uninstall(); }
  static EngineOptions Options() {
    EngineOptions o = EngineOptions::Headless(64, 64);
    o.fixedDt = 0.1f;
    return o;
  }
};

TEST_F(QuitSignalTest, EitherSignalEndsTheLoopAfterTheCurrentFrame) {
  for (int signalNumber : {SIGTERM, SIGINT}) {
    Engine engine(Options());
    QuitSignal::Install();
    auto driver = std::make_unique<CountingDriver>();
    driver->signalAt = 3;
    driver->signalNumber = signalNumber;
    CountingDriver* d = driver.get();
    engine.SetDriver(std::move(driver));
    EXPECT_EQ(engine.Run(), 0) << signalNumber;
    EXPECT_EQ(d->frames, 3) << signalNumber;
    EXPECT_TRUE(QuitSignal::IsRequested());
    QuitSignal::Uninstall();
    EXPECT_FALSE(QuitSignal::IsRequested());
  }
}

TEST_F(QuitSignalTest, ASecondSignalEndsTheProcessAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        QuitSignal::Install();
        std::raise(SIGTERM);
        if (!QuitSignal::IsRequested()) std::_Exit(3);
        std::raise(SIGINT);
        std::_Exit(0);
      },
      testing::KilledBySignal(SIGINT), "");
  EXPECT_EXIT(
      {
        QuitSignal::Install();
        std::raise(SIGINT);
        std::raise(SIGTERM);
        std::_Exit(0);
      },
      testing::KilledBySignal(SIGTERM), "");
}

TEST_F(QuitSignalTest, AnErrorEscapingTheFrameLoopSavesOnceAndGoesOn) {
  Engine engine(Options());
  auto driver = std::make_unique<CountingDriver>(4);
  CountingDriver* d = driver.get();
  engine.SetDriver(std::move(driver));
  int saves = 0, framesAtSave = 0;
  EXPECT_THROW(
      {
        const SaveOnException guard([&] {
          ++saves;
          framesAtSave = d->frames;
        });
        engine.Run();
      },
      std::runtime_error);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(framesAtSave, 4);

  // A scope left normally saves nothing; a failing save does not replace the error that is on its way.
  { const SaveOnException guard([&] { ++saves; }); }
  EXPECT_EQ(saves, 1);
  try {
    const SaveOnException guard([] { throw std::runtime_error("save failed"); });
    throw std::logic_error("the fault");
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "the fault");
  }
}

}  // namespace
