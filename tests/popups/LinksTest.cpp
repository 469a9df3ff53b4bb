// The application root's outward handlers: the rate count, the store page, the share text and the
// support e-mail by platform, the web and developer pages; the about screen's links and version.
#include <gtest/gtest.h>

#include <string>

#include "PopupsWorld.h"
#include "platform/app/NativeShare.h"
#include "platform/ui/PointerEventData.h"
#include "shell/AboutMenuController.h"
#include "toolkit/controls/LinkButton.h"
#include "toolkit/controls/LinkOpener.h"

namespace {

// The inverse of the address escaping, as a mail program reads the body.
std::string Unescape(const std::string& s) {
  std::string out;
  // Decodes each "%XX" pair as hex, so "%26" gives 0x26 = 38, which is '&'. The extra step of 2
  // plus the loop's own ++i moves past all three characters. A '%' with fewer than two characters
  // after it is copied as it stands; two characters that do not begin a hex number make std::stoi
  // throw and fail the test.
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i] == '%' && i + 2 < s.size()) {
      out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += s[i];
    }
  return out;
}

class LinksTest : public ::testing::Test {
 protected:
  // The world is a member, so the scene and its ProgramGlobal are already built when this body
  // runs. The three addresses differ from one another, so a test can tell from the opened string
  // alone which platform's address was chosen.
  LinksTest() {
    w.program->AppUrlIOS = "https://ios.example.org/app";
    w.program->AppUrlAndroid = "https://android.example.org/app";
    w.program->AppUrlOther = "https://other.example.org/";
  }
  PopupsWorld w;
};

TEST_F(LinksTest, TheRateButtonTwiceCountsTwoAndOpensTheStorePageEachTime) {
  // The counter is static and outlives a fixture, so it starts from zero here and the 2 below
  // comes from these two clicks alone.
  VornGameState::PressedRateApp = 0;
  w.program->ButtonRateApp_Clicked();
  w.program->ButtonRateApp_Clicked();
  EXPECT_EQ(VornGameState::PressedRateApp, 2);
  EXPECT_EQ(Application::openedURLs(),
            (std::vector<std::string>{"https://other.example.org/", "https://other.example.org/"}));
}

TEST_F(LinksTest, StorePageAndShareTextByPlatform) {
  // Each row gives a platform, its store page and its share text. The two mobile platforms name
  // their own store first and the other one second; any other platform shares the bare address
  // without the "Download" heading.
  const struct {
    RuntimePlatform platform;
    const char* store;
    const char* text;
  } cases[] = {
      {RuntimePlatform::Android, "https://android.example.org/app",
       "Download Vorn from:\n\nGoogle Play: https://android.example.org/app\n\nApp Store: https://ios.example.org/app"},
      {RuntimePlatform::Apple, "https://ios.example.org/app",
       "Download Vorn from:\n\nApp Store: https://ios.example.org/app\n\nGoogle Play: https://android.example.org/app"},
      {RuntimePlatform::Other, "https://other.example.org/", "https://other.example.org/"},
  };
  for (const auto& c : cases) {
    // Names the platform's number in a failure message, since the three rows share the same two
    // expectations.
    SCOPED_TRACE(static_cast<int>(c.platform));
    EXPECT_EQ(w.program->StorePageFor(c.platform), c.store);
    EXPECT_EQ(w.program->ShareTextFor(c.platform), c.text);
  }
  EXPECT_EQ(w.program->ShareTitle(), "Recommend Vorn...");
}

TEST_F(LinksTest, TheShareButtonSharesTheTextWithTheDefaultPictureAndWaits) {
  // Both checks are fatal because the next lines dereference the helper and rely on its picture
  // being there to be written out.
  ASSERT_NE(ShareHelper::The, nullptr);
  ASSERT_NE(ShareHelper::The->DefaultPicture, nullptr);
  w.program->ButtonShare_Clicked();
  // On the desktop the text goes to the clipboard with the subject, and the written picture is opened.
  EXPECT_EQ(NativeShare::lastSharedText(), "Vorn\nhttps://other.example.org/");
  EXPECT_EQ(Application::GetClipboardText(), "Vorn\nhttps://other.example.org/");
  // The single opened address is the picture's file. The shared text contains a web address too,
  // but that one must not be opened.
  ASSERT_EQ(Application::openedURLs().size(), 1u);
  // rfind with start position 0 can only match at the very beginning, so a result of 0 means
  // "starts with". The other tests here use the same idiom.
  EXPECT_EQ(Application::openedURLs()[0].rfind("file://", 0), 0u);
  EXPECT_NE(Application::openedURLs()[0].find("screenshot.jpg"), std::string::npos);
  EXPECT_TRUE(ShareHelper::The->IsWaiting());
}

TEST_F(LinksTest, TheSupportEmailBodyListsNameVersionDeviceAndSystemOnFourLines) {
  w.program->EmailSupport = "help@vorn.example.org";
  // The space and the ampersand force the escaping to show: " & " must become "%20%26%20" in the
  // subject, as a bare '&' would start a new field of the address.
  w.program->AppName = "Vorn & Co";
  const std::string address = w.program->SupportEmailAddress("1.2.3", "Desk 9000", "Linux 6.1 (x86_64)");
  const std::string head = "mailto:help@vorn.example.org?subject=Vorn%20%26%20Co&body=";
  ASSERT_EQ(address.rfind(head, 0), 0u) << address;
  // Everything after "body=" is the escaped body. It is checked twice: raw, for characters that
  // would break the address, and then decoded, for its wording.
  const std::string escaped = address.substr(head.size());
  // Nothing in the body can end the address's body or add a field.
  EXPECT_EQ(escaped.find_first_of(" &?+\n#"), std::string::npos) << escaped;
  const std::string body = Unescape(escaped);
  EXPECT_EQ(body,
            "--------------------\nApp name = Vorn & Co\nApp Version = 1.2.3\nDevice = Desk 9000\n"
            "OS = Linux 6.1 (x86_64)\nPlease don't modify these\n--------------------\n\n\nHi!\n\nWrite here");
  // 21 characters are the twenty dashes and the line break that ends them, so the rule is pinned
  // at exactly twenty.
  EXPECT_EQ(body.substr(0, 21), std::string(20, '-') + "\n");
}

TEST_F(LinksTest, TheEmailWebAndDeveloperButtonsOpenTheirAddresses) {
  // The order of the three clicks fixes the order of the recorded addresses, which are read below
  // by index 0, 1 and 2.
  w.program->ButtonEmail_Clicked();
  w.program->ButtonWeb_Clicked();
  w.program->ButtonDeveloper_Clicked();
  const auto& opened = Application::openedURLs();
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[0].rfind("mailto:" + std::string(LinkAddresses::EMAIL_SUPPORT) + "?subject=Vorn&body=", 0), 0u);
  // "App Version = " appears escaped, with %20 for each space and %3D for the equals sign. The
  // version is appended unescaped, so this match needs a version whose characters the escaping
  // leaves alone, such as digits and dots.
  EXPECT_NE(opened[0].find("App%20Version%20%3D%20" + Application::version()), std::string::npos) << opened[0];
  EXPECT_EQ(opened[1], LinkAddresses::WEB_URL);
  EXPECT_EQ(opened[2], LinkAddresses::DEVELOPER_URL);
}

TEST_F(LinksTest, TheBuildsAddressesLieUnderTheReservedDocumentationDomain) {
  // Checks the constants themselves, as the fixture overwrites the three store addresses on the
  // program object. WebUrl is not overwritten, so it can be compared with its constant afterwards.
  for (const char* address : {LinkAddresses::WEB_URL, LinkAddresses::APP_URL_IOS, LinkAddresses::APP_URL_ANDROID,
                              LinkAddresses::APP_URL_OTHER, LinkAddresses::DEVELOPER_URL, LinkAddresses::EMAIL_SUPPORT})
    EXPECT_NE(std::string(address).find("example.org"), std::string::npos) << address;
  EXPECT_EQ(w.program->WebUrl, LinkAddresses::WEB_URL);
}

// A tap on a link of the about text opens its address; a tap on the plain text beside it nothing.
TEST_F(LinksTest, ALinkTappedInTheAboutTextOpensItsAddressPlainTextNothing) {
  auto* about = dynamic_cast<AboutMenuController*>(w.program->AboutMenu.Get());
  about->Show(w.below);
  // The layout has to run after the screen is shown, because the search below depends on the
  // text's final rectangle and line positions.
  w.world.scene->RunLayout();
  LinkOpener* opener = about->ScrollArea->content->gameObject()->GetComponentInChildren<LinkOpener>();
  ASSERT_NE(opener, nullptr);
  Text* text = opener->text();
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->raycastTarget());
  // Walk the text's rectangle: the first link met, and a point on the same line left of it.
  Vector3 corners[4];
  text->gameObject()->transform()->GetWorldCorners(corners);
  Vector2 onLink, beside;
  std::string address;
  // Scans rows from the top down, 4 units apart, and each row from the left in steps of 3. Both
  // conditions test address, so the first hit ends both loops. onLink follows every point and ends
  // on the hit, while beside keeps the last miss: with the left edge at 0 and a link starting at
  // 40, beside ends at 39 and onLink at 42.
  for (float y = corners[1].y - 5; y > corners[0].y && address.empty(); y -= 4)
    for (float x = corners[0].x; x < corners[2].x && address.empty(); x += 3) {
      address = text->FindLinkAt({x, y});
      if (address.empty()) beside = {x, y};
      onLink = {x, y};
    }
  ASSERT_FALSE(address.empty());
  // If the link began at the left edge of its row, beside would still hold a point from the row
  // above, or nothing found at all. Equal heights prove that both points lie on one line.
  ASSERT_EQ(beside.y, onLink.y) << "no plain text left of the link";
  ASSERT_TRUE(text->FindLinkAt(beside).empty());
  PointerEventData e;
  e.position = beside;
  // The handler is called directly, so the event's position is what decides between link and plain
  // text. The miss goes first, while the list of opened addresses is still empty.
  opener->OnPointerClick(e);
  EXPECT_TRUE(Application::openedURLs().empty());
  e.position = onLink;
  opener->OnPointerClick(e);
  EXPECT_EQ(Application::openedURLs(), std::vector<std::string>{address});
  // Only the primary button opens.
  e.button = 1;
  // The position is still on the link, so only the button number can keep the count at one.
  opener->OnPointerClick(e);
  EXPECT_EQ(Application::openedURLs().size(), 1u);
}

TEST_F(LinksTest, TheAboutScreenShowsTheVersionAndOpensAtTheTopEveryTime) {
  auto* about = dynamic_cast<AboutMenuController*>(w.program->AboutMenu.Get());
  about->Show(w.below);
  EXPECT_EQ(about->TextVersion->text(), "Version " + Application::version());
  w.world.scene->RunLayout();
  // Scrolls to the bottom, where the vertical position is 0, and confirms it. Without this, a
  // position of 1 after reopening would not show that Show resets the scroll.
  about->ScrollArea->SetNormalizedPosition({0, 0});
  EXPECT_LT(about->ScrollArea->verticalNormalizedPosition(), 0.01f);
  about->Close();
  about->Show(w.below);
  EXPECT_NEAR(about->ScrollArea->verticalNormalizedPosition(), 1, 1e-4f);
  // Formatted once: a second show keeps the version label as it is.
  EXPECT_EQ(about->TextVersion->text(), "Version " + Application::version());
}

TEST_F(LinksTest, TheMoreButtonOpensTheMoreScreenWhoseCloseReturnsToTheAboutScreen) {
  auto* about = dynamic_cast<AboutMenuController*>(w.program->AboutMenu.Get());
  about->Show(w.below);
  about->ButtonMore_Clicked();
  // The two screens replace each other: opening this one hides the about screen, and closing it
  // must bring the about screen back.
  EscHandlerWindow* more = w.program->MoreMenu;
  EXPECT_TRUE(more->IsShown());
  EXPECT_FALSE(about->IsShown());
  more->Close();
  EXPECT_TRUE(about->IsShown());
  EXPECT_FALSE(more->IsShown());
}

// LinkButton opens its address only after a click its button took.
TEST_F(LinksTest, ALinkButtonOpensItsAddressOnlyWhenItClicked) {
  GameObject* go = GameObject::Create("Link", w.canvas);
  auto* link = go->AddComponent<LinkButton>();
  int clicks = 0;
  link->onClick.AddListener([&clicks] { ++clicks; });
  link->Url = "https://vorn.example.org/link";
  PointerEventData e;
  // Press and release share one point, so the event is a plain tap without movement.
  e.pressPosition = e.position = {10, 10};
  link->OnPointerClick(e);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Application::openedURLs(), std::vector<std::string>{"https://vorn.example.org/link"});
  // Two refused clicks follow, first the wrong button and then a disabled link with the right
  // button. The counts are checked once after both, so either one getting through would fail.
  e.button = 1;  // a right click is no click
  link->OnPointerClick(e);
  link->SetInteractable(false);
  e.button = 0;
  link->OnPointerClick(e);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Application::openedURLs().size(), 1u);
  link->SetInteractable(true);
  // With an empty address the click itself still counts, so listeners run and clicks rises to 2,
  // but nothing is opened.
  link->Url.clear();
  link->OnPointerClick(e);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(Application::openedURLs().size(), 1u);
}

}  // namespace
