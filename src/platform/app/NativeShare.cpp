// NativeShare: the desktop fallback.
#include "platform/app/NativeShare.h"

#include <cctype>
#include <filesystem>

#include "log/Mydebug.h"
#include "platform/app/Application.h"

// Puts the subject and text on the clipboard first, so the text is shared even when the picture
// turns out to be missing and the result is false. An empty path ends there with true; otherwise
// the result is that of opening the picture's file address.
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
  // Percent-encoded, so that blanks and other signs in the folder names reach the viewer as one address.
  std::string url = "file://";
  for (unsigned char c : std::filesystem::absolute(filePath).string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      url += static_cast<char>(c);
    } else {
      static const char* HEX = "0123456789ABCDEF";
      url += '%';
      // The byte is unsigned, so both halves index HEX within 0 to 15: a blank, 32, becomes %20.
      url += HEX[c >> 4];
      url += HEX[c & 15];
    }
  }
  return Application::OpenURL(url);
}
