// BannerRules: banner texts and colours.
#include "screen/BannerRules.h"

// Chooses a banner's wording as one "title|subtitle" literal and then splits it into a coloured
// record. The tests run in order of precedence: the tournament's end comes before the single game,
// and giving up before running out of time. A player who gives up in the last game therefore reads
// the tournament text.
std::string_view BannerRules::BannerText(bool isWinner, bool isGivenUp, bool timeIsUp, bool isTournamentEnded,
                                         bool wasNextGameModeUnlocked) {
  if (isTournamentEnded) {
    if (isWinner) return wasNextGameModeUnlocked ? "Next level unlocked!|tournament won" : "Tournament won!|congratulations";
    return timeIsUp ? "Tournament lost|time is up" : "Tournament lost|try again!";
  }
  if (isWinner) return "You won!|congratulations";
  if (isGivenUp) return "You gave up|try again!";
  if (timeIsUp) return "Time is up|be faster!";
  return "You lost|try again!";
}

BannerRules::BannerContent BannerRules::DecidedBanner(const Palette& p, bool isWinner, bool isGivenUp, bool timeIsUp,
                                                      bool isTournamentEnded, bool wasNextGameModeUnlocked) {
  const std::string_view text = BannerText(isWinner, isGivenUp, timeIsUp, isTournamentEnded, wasNextGameModeUnlocked);
  const size_t bar = text.find('|');
  BannerContent c;
  c.title = std::string(text.substr(0, bar));
  // Without a bar the whole text becomes the title, since substr accepts npos as a length, and the
  // subtitle stays empty.
  c.subtitle = bar == std::string_view::npos ? std::string() : std::string(text.substr(bar + 1));
  c.bannerColor = isWinner ? p.colorWin : p.colorLoseTitle;
  c.titleColor = p.colorTitleFix;
  c.subtitleColor = isWinner ? p.colorWin : p.colorLoseSubtitle;
  return c;
}

BannerRules::BannerContent BannerRules::TieBanner(const Palette& p) {
  // Filled by position: banner colour, title, title colour, subtitle, subtitle colour.
  return {p.colorStar, "Tie!", p.colorTitleFix, "nice game!", p.colorStar};
}
