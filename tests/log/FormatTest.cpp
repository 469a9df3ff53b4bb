/*
 * Exercises placeholder formatting and the log calls that use it. The table tests put each result
 * beside its expected text and compare the pairs in one loop, while malformed texts get a test of
 * their own. All log tests but one put a ScopedLogCapture in place first, call Mydebug and then
 * read the captured entries back in call order; passing false to the capture selects release
 * behaviour. The standard error test has no capture, so it switches Mydebug::on itself and puts it
 * back.
 */
#include <gtest/gtest.h>

#include <thread>

#include "log/CompositeFormat.h"
#include "log/LogCapture.h"

namespace {

// Passed as the first log argument, an object with GetName supplies the entry's context, so
// LogError(Named{}, "broken") is expected to carry "Board".
struct Named {
  std::string GetName() const { return "Board"; }
};

TEST(CompositeFormat, SpecifiersInTheInvariantCulture) {
  struct Case { std::string got, want; };
  // Month, day, hour, minute and second are all single digits, so every two-letter specifier has
  // to pad with a zero.
  DateTime when{2026, 3, 7, 9, 5, 4, 0};
  // Zeros in a specifier set a minimum number of digits, not a maximum: 123 under 00 stays 123,
  // and the sign is not counted, so -3 gives -03. Halves are judged on the decimal text: 2.005
  // must give 2.01 although its double lies slightly below that half. A value that rounds to zero
  // loses its sign, as -0.04 does.
  const Case cases[] = {
      {Format("{0}", 5), "5"},
      {Format("{0:00}", 5), "05"},
      {Format("{0:00}", 123), "123"},
      {Format("{1:00}", 0, 7), "07"},
      {Format("{0:00}", -3), "-03"},
      {Format("{0:00}", 4.5f), "05"},  // half away from zero
      {Format("{1:0.00}", 0, 3.14159), "3.14"},
      {Format("{1:0.00}", 0, 2.005), "2.01"},
      {Format("{0:0.00}", 1234.5), "1234.50"},
      {Format("{7:0.0}", 0, 1, 2, 3, 4, 5, 6, 12.25), "12.3"},
      {Format("{0:0.0}", -0.04), "0.0"},
      {Format("{3:00000}", 0, 0, 0, 42), "00042"},
      {Format("{0:0}", 2.5), "3"},
      {Format("{0}", 0.1), "0.1"},
      {Format("{0}", 1.5f), "1.5"},
      {Format("{0:yyyyMMdd_HHmmss}", when), "20260307_090504"},
      {Format("{2:HHmmss}", 0, 0, when), "090504"},
      {Format("{0}", std::string("text")), "text"},
      {Format("{0} {1}", true, 'c'), "True c"},
      {Format("{{{0}}}", 1), "{1}"},
      {Format("a{0}b{0}c", 9), "a9b9c"},
      {Format("{0:F2}", 1.0), "1.00"},
      {Format("{0:D3}", 7), "007"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(CompositeFormat, APlainPlaceholderWritesTheShortestTextThatReadsBackAsTheSameValue) {
  // Single-precision values by their own precision, not by the digits of their double widening.
  struct Case { std::string got, want; };
  // Widening 0.1f to double exposes 0.10000000149011612, which the last row expects after the
  // explicit cast, while the float itself must stop at 0.1.
  const Case cases[] = {
      {Format("{0}", 0.1f), "0.1"},
      {Format("{0}", 1.0f / 3), "0.33333334"},
      {Format("{0}", -2.5e-3f), "-0.0025"},
      {Format("{0}", 16777216.0f), "16777216"},
      {Format("{0}", 3.4028235e38f), "3.4028235E+38"},
      {Format("{0}", 1e-45f), "1E-45"},
      {Format("{0:G}", 0.7f), "0.7"},
      {Format("{0}", 0.1), "0.1"},
      {Format("{0}", 1.0 / 3), "0.3333333333333333"},
      {Format("{0}", static_cast<double>(0.1f)), "0.10000000149011612"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(CompositeFormat, MalformedFormatsThrow) {
  // Only one argument is passed, so {1} fails by pointing past it; the other texts fail in their
  // braces, index or specifier.
  for (std::string f : {"{", "{0", "}", "{x}", "{1}", "{}", "{0:abc}"})
    EXPECT_THROW(Format(f, 1), FormatError) << f;
}

TEST(Mydebug, DevelopmentBuildWritesLevelsAndContext) {
  ScopedLogCapture log;
  Mydebug::LogFormat("{0:00}", 5);
  Mydebug::LogWarning("careful");
  Mydebug::LogError(Named{}, "broken");
  Mydebug::LogErrorFormat(LogContext("Token"), "x:{0}", 3);
  Mydebug::Log(42);
  auto e = log.Entries();
  // A wrong count must stop the test here, because the indexing below would read past the end.
  ASSERT_EQ(e.size(), 5u);
  EXPECT_EQ(e[0].Message, "05");
  EXPECT_EQ(e[0].Level, LogLevel::Info);
  EXPECT_EQ(e[1].Level, LogLevel::Warning);
  EXPECT_EQ(e[2].Level, LogLevel::Error);
  EXPECT_EQ(e[2].Context, "Board");
  EXPECT_EQ(e[3].Context, "Token");
  EXPECT_EQ(e[3].Message, "x:3");
  EXPECT_EQ(e[4].Message, "42");
}

TEST(Mydebug, MalformedFormatLogsTheFormatTextInDevelopmentBuilds) {
  ScopedLogCapture log;
  // {1} has no argument, so Format alone would throw; the log call has to absorb that and write
  // the raw text.
  EXPECT_NO_THROW(Mydebug::LogErrorFormat("{0} and {1}", 1));
  EXPECT_EQ(log.Messages(), std::vector<std::string>{"{0} and {1}"});
}

// A release build drops information entries without formatting them, but a warning or an error is
// never silent: it reaches the sink (a malformed format as its text), and nothing is raised.
TEST(Mydebug, ReleaseBuildKeepsWarningsAndErrorsOnly) {
  ScopedLogCapture log(false);
  Mydebug::Log("x");
  Mydebug::Log(LogContext("Board"), "x");
  // This format is malformed too, yet it must neither throw nor leave an entry, as information is
  // dropped before formatting.
  Mydebug::LogFormat("{0} and {5}", 1);
  Mydebug::LogFormat(LogContext("Board"), "{0}", 1);
  EXPECT_TRUE(log.Entries().empty());

  EXPECT_NO_THROW(Mydebug::LogErrorFormat("{0} and {5}", 1));
  Mydebug::LogErrorFormat(LogContext("Board"), "e{0}", 1);
  Mydebug::LogError("e");
  Mydebug::LogError(LogContext("Token"), "e");
  Mydebug::LogWarning("w");
  Mydebug::LogWarning(LogContext("Token"), "w");
  const auto e = log.Entries();
  ASSERT_EQ(e.size(), 6u);
  EXPECT_EQ(e[0].Message, "{0} and {5}");
  EXPECT_EQ(e[1].Message, "e1");
  EXPECT_EQ(e[1].Context, "Board");
  EXPECT_EQ(e[3].Context, "Token");
  EXPECT_EQ(e[3].Level, LogLevel::Error);
  EXPECT_EQ(e[4].Level, LogLevel::Warning);
  EXPECT_EQ(e[5].Context, "Token");
}

// Without a sink of its own an entry is one line on standard error, in a release build as well.
TEST(Mydebug, ReleaseBuildWritesErrorsToStandardError) {
  // The switch is static and outlives the test, so its old value is kept and restored before the
  // final check.
  const bool wasOn = Mydebug::on;
  Mydebug::on = false;
  testing::internal::CaptureStderr();
  Mydebug::Log("not shown");
  Mydebug::LogErrorFormat(LogContext("Game"), "Save({0}) failed.", std::string("x"));
  Mydebug::LogWarning("careful");
  const std::string err = testing::internal::GetCapturedStderr();
  Mydebug::on = wasOn;
  EXPECT_EQ(err, "[ERROR] (Game) Save(x) failed.\n[WARNING] careful\n");
}

TEST(Mydebug, SafeFromManyThreads) {
  ScopedLogCapture log;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < 200; ++i) Mydebug::LogFormat("t{0} i{1}", t, i);
    });
  // Every writer must finish before the entries are counted: 4 threads times 200 calls give 800.
  // Their order is left unchecked.
  for (auto& th : threads) th.join();
  EXPECT_EQ(log.Entries().size(), 800u);
}

}  // namespace
