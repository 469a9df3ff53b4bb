// ProgramGlobal: the outward handlers: rating, recommending, the support e-mail, the web site and the
// developer page.
#include "log/CompositeFormat.h"
#include "log/Mydebug.h"
#include "model/VornGameState.h"
#include "shell/ProgramGlobal.h"
#include "shell/ShareHelper.h"
#include "toolkit/common/ExtensionMethods.h"

// Every platform except Android and Apple falls through to AppUrlOther, so a platform without its
// own case still gets an address.
std::string ProgramGlobal::StorePageFor(RuntimePlatform platform) const {
  switch (platform) {
    case RuntimePlatform::Android:
      return AppUrlAndroid;
    case RuntimePlatform::Apple:
      return AppUrlIOS;
    default:
      return AppUrlOther;
  }
}

std::string ProgramGlobal::ShareTitle() const { return Format("Recommend {0}...", AppName); }

// Both mobile texts name both stores, the sharing device's own store first. The placeholders
// follow the argument order, so label and address must be swapped together. Other platforms share
// the bare address with no sentence around it.
std::string ProgramGlobal::ShareTextFor(RuntimePlatform platform) const {
  switch (platform) {
    case RuntimePlatform::Android:
      return Format("Download {0} from:\n\nGoogle Play: {1}\n\nApp Store: {2}", AppName, AppUrlAndroid, AppUrlIOS);
    case RuntimePlatform::Apple:
      return Format("Download {0} from:\n\nApp Store: {1}\n\nGoogle Play: {2}", AppName, AppUrlIOS, AppUrlAndroid);
    default:
      return AppUrlOther;
  }
}

std::string ProgramGlobal::SupportEmailBody(const std::string& version, const std::string& device,
                                            const std::string& os) const {
  return Format(
      "--------------------\nApp name = {0}\nApp Version = {1}\nDevice = {2}\nOS = {3}\nPlease don't modify these\n"
      "--------------------\n\n\nHi!\n\nWrite here",
      AppName, version, device, os);
}

std::string ProgramGlobal::SupportEmailAddress(const std::string& version, const std::string& device,
                                               const std::string& os) const {
  // Subject and body are escaped one by one because they become fields of the mailto query: a raw
  // "&" or line break inside them would cut the field short. The separators in the format string
  // must stay unescaped.
  const std::string subject = ExtensionMethods::EscapeURL(AppName);
  const std::string body = ExtensionMethods::EscapeURL(SupportEmailBody(version, device, os));
  return Format("mailto:{0}?subject={1}&body={2}", EmailSupport, subject, body);
}

void ProgramGlobal::ButtonRateApp_Clicked() {
  // The press counts whether or not the store page opens. ChoosePopup reads the count: at 0 it may
  // ask for a rating, at 1 only once mode index 5 is unlocked, from 2 on no more.
  ++VornGameState::PressedRateApp;
  PlayButtonAudio();
  Application::OpenURL(StorePageFor(Application::platform()));
}

void ProgramGlobal::ButtonShare_Clicked() {
  const std::string title = ShareTitle();
  const std::string text = ShareTextFor(Application::platform());
  PlayButtonAudio();
  // Without a share helper the press only plays the button sound.
  if (ShareHelper* share = ShareHelper::The)
    share->ShareDefaultPicture(text, AppName, title, nullptr, nullptr);
}

void ProgramGlobal::ButtonEmail_Clicked() {
  const std::string address =
      SupportEmailAddress(Application::version(), Application::deviceModel(), Application::operatingSystem());
  PlayButtonAudio();
  Mydebug::LogFormat("{0}", address);
  Application::OpenURL(address);
}

void ProgramGlobal::ButtonWeb_Clicked() {
  PlayButtonAudio();
  Application::OpenURL(WebUrl);
}

void ProgramGlobal::ButtonDeveloper_Clicked() {
  PlayButtonAudio();
  Application::OpenURL(DeveloperUrl);
}
