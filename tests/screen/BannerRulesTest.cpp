// End-of-game banners: every text and colour, the fader, the top banner's place, sounds and dimming.
#include <gtest/gtest.h>

#include "screen/BannerRules.h"

namespace {

// Tests the banner rules as plain functions: values go in, and the returned texts, colours, places
// and sounds are compared, with no scene in between. A TextCase row holds the five flags for
// DecidedBanner and the two texts expected back. The parameterised test runs once per row and
// derives the colours from the winner flag, so the rows carry none. The other tests call the
// remaining rules with literal arguments.
struct TextCase {
  bool winner, givenUp, timeUp, ended, unlocked;
  const char* title;
  const char* subtitle;
};

class BannerTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(BannerTexts, TitleSubtitleAndColours) {
  const TextCase& c = GetParam();
  const BannerRules::Palette p;
  const auto b = BannerRules::DecidedBanner(p, c.winner, c.givenUp, c.timeUp, c.ended, c.unlocked);
  EXPECT_EQ(b.title, c.title);
  EXPECT_EQ(b.subtitle, c.subtitle);
  EXPECT_EQ(b.titleColor, Color::white());
  // A win uses one palette colour for banner and subtitle; a loss has a separate colour for each.
  EXPECT_EQ(b.bannerColor, c.winner ? p.colorWin : p.colorLoseTitle);
  EXPECT_EQ(b.subtitleColor, c.winner ? p.colorWin : p.colorLoseSubtitle);
}

// The rows fix which flag counts first. In an ended tournament a loss reads the same given up or
// not, and time-up changes only the subtitle. Otherwise giving up beats time-up, as the row with
// both set shows.
INSTANTIATE_TEST_SUITE_P(
    Table, BannerTexts,
    ::testing::Values(TextCase{true, false, false, true, true, "Next level unlocked!", "tournament won"},
                      TextCase{true, false, false, true, false, "Tournament won!", "congratulations"},
                      TextCase{false, false, true, true, false, "Tournament lost", "time is up"},
                      TextCase{false, true, false, true, false, "Tournament lost", "try again!"},
                      TextCase{false, false, false, true, false, "Tournament lost", "try again!"},
                      TextCase{true, false, false, false, false, "You won!", "congratulations"},
                      // Give-up and time-up describe the game: the winner's banner ignores them.
                      TextCase{true, true, true, false, true, "You won!", "congratulations"},
                      TextCase{false, true, false, false, false, "You gave up", "try again!"},
                      TextCase{false, true, true, false, false, "You gave up", "try again!"},
                      TextCase{false, false, true, false, false, "Time is up", "be faster!"},
                      TextCase{false, false, false, false, false, "You lost", "try again!"}));

TEST(BannerRules, TieBanner) {
  const BannerRules::Palette p;
  const auto t = BannerRules::TieBanner(p);
  EXPECT_EQ(t.title, "Tie!");
  EXPECT_EQ(t.subtitle, "nice game!");
  // The outer parentheses keep the macro from taking the commas in the braces as argument
  // separators.
  EXPECT_EQ(t.bannerColor, (Color{1, 0.81f, 0.32f, 1}));
  EXPECT_EQ(t.subtitleColor, p.colorTie());
  EXPECT_EQ(t.titleColor, Color::white());
}

TEST(BannerRules, FaderHintAndSounds) {
  EXPECT_FLOAT_EQ(BannerRules::FaderTint(false).a, 0.3f);
  EXPECT_FLOAT_EQ(BannerRules::FaderTint(true).a, 0.6f);
  EXPECT_EQ(BannerRules::FaderTint(true).r, 0);
  EXPECT_EQ(BannerRules::TapHint(true), "Tap here to exit");
  EXPECT_EQ(BannerRules::TapHint(false), "Tap here to continue");

  using S = BannerRules::Sound;
  // Winner 2 sounds lost against the computer but won between two humans.
  EXPECT_EQ(BannerRules::EndSound(1, PlayerType::Computer), S::Won);
  EXPECT_EQ(BannerRules::EndSound(2, PlayerType::Computer), S::Lost);
  EXPECT_EQ(BannerRules::EndSound(2, PlayerType::Human), S::Won);
  EXPECT_EQ(BannerRules::EndSound(3, PlayerType::Computer), S::Tie);
  EXPECT_EQ(BannerRules::EndSound(3, PlayerType::Human), S::Tie);
}

TEST(BannerRules, TopBannerPlaceAndTurn) {
  const float b = 260;
  // Player 2 opposite: mirrored and turned.
  EXPECT_TRUE(BannerRules::IsTopBannerUpsideDown(PlayerType::Human, true));
  EXPECT_FLOAT_EQ(BannerRules::TopBannerY(b, 1, true), -260);
  // Beside player 1: mirrored only when player 2 won.
  EXPECT_FLOAT_EQ(BannerRules::TopBannerY(b, 2, false), -260);
  // Not mirrored, the place is 150 - b, here -110; a tie, winner 3, is placed like a win of player
  // 1.
  EXPECT_FLOAT_EQ(BannerRules::TopBannerY(b, 1, false), 150 - 260);
  EXPECT_FLOAT_EQ(BannerRules::TopBannerY(b, 3, false), 150 - 260);
  // The computer's side is never turned, whatever the seating option says.
  EXPECT_FALSE(BannerRules::IsTopBannerUpsideDown(PlayerType::Computer, true));
}

TEST(BannerRules, DimmingWithIdenticalLooks) {
  // With the flag set, a token stays bright only if its value equals the last argument; 3 equals
  // neither 1 nor 2, so both dim.
  EXPECT_FALSE(BannerRules::IsTokenDimmed(true, 1, 1));
  EXPECT_TRUE(BannerRules::IsTokenDimmed(true, 2, 1));
  EXPECT_TRUE(BannerRules::IsTokenDimmed(true, 1, 3));
  EXPECT_TRUE(BannerRules::IsTokenDimmed(true, 2, 3));
  EXPECT_FALSE(BannerRules::IsTokenDimmed(false, 2, 1));
}

}  // namespace
