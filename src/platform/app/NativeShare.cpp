// NativeShare: the desktop fallback.
#include "platform/app/NativeShare.h"

#include <filesystem>

#include "platform/app/Application.h"
#include "toolkit/log/Mydebug.h"

bool NativeShare::Share(const std::string& title, const std::string& subject, const std::string& text,
                        const std::string& filePath) {
  lastText = subject.empty() ? text : subject + "\n" + text;
  Application::SetClipboardText(lastText);
  Mydebug::LogFormat("Share \"{0}\": text copied to the clipboard", title);
  if (filePath.empty()) return true;
  std::error_code ec;
  if (!std::filesystem::exists(filePath, ec)) {
    Mydebug::LogErrorFormat("Share: picture missing: {0}", filePath);
    return false;
  }
  std::string url = "file://" + std::filesystem::absolute(filePath).string();
  return Application::OpenURL(url);
}
