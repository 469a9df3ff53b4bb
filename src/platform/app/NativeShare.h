// NativeShare: the share sheet. On the desktop there is none, so sharing falls back to: the picture
// is already written (the caller captured it), the text goes to the clipboard, and the picture is
// opened with the desktop's viewer (not in headless runs).
#pragma once

#include <string>

class NativeShare {
 public:
  // True when the fallback did its part.
  static bool Share(const std::string& title, const std::string& subject, const std::string& text,
                    const std::string& filePath);
  static const std::string& lastSharedText() { return lastText; }

 private:
  static inline std::string lastText;
};
