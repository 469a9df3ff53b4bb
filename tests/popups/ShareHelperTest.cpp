// ShareHelper: the blocker and the deadlines, the once-only callbacks, a share that replaces the one
// waiting, the written picture, the screen capture at the end of the frame, the start-up checks.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <fstream>
#include <stdexcept>

#include "PopupsWorld.h"
#include "log/LogCapture.h"
#include "platform/app/NativeShare.h"
#include "platform/app/ScreenCapture.h"
#include "platform/controls/Button.h"
#include "platform/ui/Texture.h"

namespace {

using namespace std::chrono_literals;

bool Logged(const ScopedLogCapture& log, const std::string& message) {
  for (const std::string& m : log.Messages())
    if (m == message) return true;
  return false;
}

class ShareHelperTest : public ::testing::Test {
 protected:
  ShareHelperTest() : share(ShareHelper::The) {
    share->UtcNow = [this] { return now; };
  }
  ~ShareHelperTest() override {
    if (ShareHelper::The) ShareHelper::The->UtcNow = [] { return std::chrono::system_clock::now(); };
  }
  void ShareWithCounters(int& finished, int& canceled) {
    share->Share("text", "Vorn", "Recommend Vorn...", nullptr, [&finished] { ++finished; },
                 [&canceled] { ++canceled; });
  }
  GameObject* Blocker() const { return w.canvas->Find(ShareHelper::BLOCKER_NAME); }
  void EndOfFrame() { w.world.scene->ProcessDestroyQueue(); }

  PopupsWorld w;
  ShareHelper* share;
  ShareHelper::TimePoint now = std::chrono::system_clock::now();
};

// Coming back (the window regaining focus) or tapping the blocker: before the deadline cancelled,
// after it done; each callback at most once.
TEST_F(ShareHelperTest, ComingBackEarlyCancelsLateFinishesByFocusOrByTappingTheBlocker) {
  const struct {
    std::chrono::seconds after;
    bool byTap;
    int finished, canceled;
  } cases[] = {{3s, false, 0, 1}, {10s, false, 1, 0}, {3s, true, 0, 1}, {10s, true, 1, 0}, {8s, false, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.after.count()) + (c.byTap ? " s, tap" : " s, focus"));
    int finished = 0, canceled = 0;
    ShareWithCounters(finished, canceled);
    ASSERT_TRUE(share->IsWaiting());
    GameObject* blocker = Blocker();
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->GetSiblingIndex(), w.canvas->childCount() - 1);
    now += c.after;
    if (c.byTap)
      blocker->GetComponent<Button>()->onClick.Invoke();
    else
      w.world.scene->BroadcastApplicationFocus(true);
    EXPECT_EQ(finished, c.finished);
    EXPECT_EQ(canceled, c.canceled);
    EXPECT_FALSE(share->IsWaiting());
    // A second return, or a loss of focus, calls nothing more: not even the other callback once its
    // deadline has passed.
    w.world.scene->BroadcastApplicationFocus(false);
    w.world.scene->BroadcastApplicationFocus(true);
    now += 10s;
    share->BackgroundClickBlocker_Clicked();
    EXPECT_EQ(finished + canceled, 1);
    EndOfFrame();
    EXPECT_EQ(Blocker(), nullptr);
  }
}

TEST_F(ShareHelperTest, RatingWaitsFiveSecondsAndOpensTheStorePage) {
  int finished = 0, canceled = 0;
  share->Rate("https://vorn.example.org/store", [&] { ++finished; }, [&] { ++canceled; });
  EXPECT_EQ(Application::openedURLs(), std::vector<std::string>{"https://vorn.example.org/store"});
  now += 6s;
  w.world.scene->BroadcastApplicationFocus(true);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(canceled, 0);
}

TEST_F(ShareHelperTest, ASecondShareReplacesTheFirstItsBlockerCallbacksAndDeadline) {
  int firstFinished = 0, firstCanceled = 0, finished = 0, canceled = 0;
  ShareWithCounters(firstFinished, firstCanceled);
  now += 7s;
  ShareWithCounters(finished, canceled);
  EndOfFrame();
  int blockers = 0;
  for (int i = 0; i < w.canvas->childCount(); ++i)
    blockers += w.canvas->GetChild(i)->GetName() == ShareHelper::BLOCKER_NAME;
  EXPECT_EQ(blockers, 1);
  now += 3s;  // 10 s after the first, 3 s after the second
  w.world.scene->BroadcastApplicationFocus(true);
  EXPECT_EQ(firstFinished + firstCanceled, 0);
  EXPECT_EQ(canceled, 1);
  EXPECT_EQ(finished, 0);
}

TEST_F(ShareHelperTest, APictureIsWrittenAsJpegInTheDataFolderAndOpened) {
  std::unique_ptr<Texture> red = Texture::CreateSolid(64, 32, 0xff0000ff);
  share->Share("text", "Vorn", "title", red.get(), nullptr, nullptr);
  const std::string path = ShareHelper::PicturePath();
  EXPECT_EQ(path, Application::persistentDataPath() + "/screenshot.jpg");
  std::ifstream in(path, std::ios::binary);
  char magic[3] = {};
  in.read(magic, 3);
  EXPECT_EQ(std::string(magic, 3), "\xFF\xD8\xFF");
  SDL_Surface* back = IMG_Load(path.c_str());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->w, 64);
  EXPECT_EQ(back->h, 32);
  SDL_FreeSurface(back);
  ASSERT_EQ(Application::openedURLs().size(), 1u);
  EXPECT_NE(Application::openedURLs()[0].find("screenshot.jpg"), std::string::npos);
  EXPECT_EQ(NativeShare::lastSharedText(), "Vorn\ntext");
}

// A picture that cannot be written is not replaced by whatever lies at its place: the text goes alone.
TEST_F(ShareHelperTest, APictureThatCannotBeWrittenLeavesTheTextToBeSharedAlone) {
  std::filesystem::create_directories(ShareHelper::PicturePath());  // nothing can be written there
  std::unique_ptr<Texture> red = Texture::CreateSolid(16, 16, 0xff0000ff);
  ScopedLogCapture log;
  share->Share("text", "Vorn", "title", red.get(), nullptr, nullptr);
  EXPECT_EQ(NativeShare::lastSharedText(), "Vorn\ntext");
  EXPECT_TRUE(Application::openedURLs().empty());
  EXPECT_TRUE(share->IsWaiting());
  bool reported = false;
  for (const LogEntry& e : log.Entries()) reported |= e.Level == LogLevel::Error;
  EXPECT_TRUE(reported);
}

TEST_F(ShareHelperTest, AScreenshotSharesOnceTheFrameHasBeenWritten) {
  int canceled = 0;
  share->TakeScreenshotAndShare("look", "Vorn", "title", nullptr, [&] { ++canceled; });
  // Nothing until the frame loop has drawn and written the frame.
  EXPECT_FALSE(share->IsWaiting());
  EXPECT_TRUE(ScreenCapture::HasPending());
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_RGBA32);
  ScreenCapture::WritePending(frame);
  SDL_FreeSurface(frame);
  EXPECT_TRUE(share->IsWaiting());
  EXPECT_TRUE(std::filesystem::exists(ShareHelper::PicturePath()));
  EXPECT_EQ(NativeShare::lastSharedText(), "Vorn\nlook");
  now += 1s;
  w.world.scene->BroadcastApplicationFocus(true);
  EXPECT_EQ(canceled, 1);
}

TEST_F(ShareHelperTest, ASecondShareHelperFailsAtCreation) {
  GameObject* other = GameObject::Create("Other");
  other->SetActive(false);
  other->AddComponent<ShareHelper>();
  // The engine catches what a hook throws and logs it with the object and the hook.
  ScopedLogCapture log;
  other->SetActive(true);
  bool reported = false;
  for (const LogEntry& e : log.Entries())
    reported |= e.Level == LogLevel::Error && e.Message.find("Exception in Awake of Other: ERROR-2679") != std::string::npos;
  EXPECT_TRUE(reported) << "a second share helper was accepted";
  EXPECT_EQ(ShareHelper::The, share);
}

TEST_F(ShareHelperTest, StartUpWarnsWithoutAPicture) {
  ShareHelper* first = share;
  first->gameObject()->SetActive(false);
  GameObject::DestroyImmediate(first->gameObject());
  ASSERT_EQ(ShareHelper::The, nullptr);
  ScopedLogCapture log;
  GameObject* a = GameObject::Create("A");
  a->AddComponent<ShareHelper>();
  EXPECT_TRUE(Logged(log, "ShareHelper.DefaultPicture == null. You won't be able to share the app via Instagram."));
  GameObject::DestroyImmediate(a);
  // With a picture: no warning (a texture of this engine always keeps its pixels, so they can be read).
  ScopedLogCapture quiet;
  std::unique_ptr<Texture> picture = Texture::CreateSolid(8, 8, 0xffffffff);
  GameObject* b = GameObject::Create("B");
  b->SetActive(false);
  b->AddComponent<ShareHelper>()->DefaultPicture = picture.get();
  b->SetActive(true);
  EXPECT_TRUE(quiet.Messages().empty());
  GameObject::DestroyImmediate(b);
  // A picture made when first wanted can be read too, and waking does not make it.
  int made = 0;
  std::unique_ptr<Texture> deferred = Texture::Deferred(8, 8, [&made] {
    ++made;
    return SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  });
  GameObject* c = GameObject::Create("C");
  c->SetActive(false);
  c->AddComponent<ShareHelper>()->DefaultPicture = deferred.get();
  c->SetActive(true);
  EXPECT_TRUE(quiet.Messages().empty());
  EXPECT_EQ(made, 0);
  GameObject::DestroyImmediate(c);
}

}  // namespace
