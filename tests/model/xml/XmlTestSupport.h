// Helpers for the XML tests: a scratch folder, whole-file reads and writes, readers over text in
// memory, and the message of the error an action raises.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include "model/xml/MemoryByteSource.h"
#include "model/xml/SimpleXmlReader.h"

// A fresh folder per test, removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info ? info->test_suite_name() : "t") + "_" + (info ? info->name() : "t");
    for (char& c : name)
      if (c == '/') c = '_';
    path = std::filesystem::temp_directory_path() / ("vorn_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~ScratchFolder() { std::filesystem::remove_all(path); }
  std::string File(const std::string& name) const { return (path / name).string(); }
  std::filesystem::path path;
};

inline std::string ReadWholeFile(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteWholeFile(const std::string& fileName, const std::string& bytes) {
  std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A reader over bytes that the holder keeps alive.
struct MemoryReader {
  explicit MemoryReader(std::string text)
      : bytes(std::move(text)),
        reader(std::make_unique<SimpleXml::SimpleXmlReader>(std::make_unique<SimpleXml::MemoryByteSource>(bytes))) {}
  SimpleXml::SimpleXmlReader* operator->() { return reader.get(); }
  SimpleXml::SimpleXmlReader& operator*() { return *reader; }
  std::string bytes;
  std::unique_ptr<SimpleXml::SimpleXmlReader> reader;
};

// The message of the std::exception the action raises, or "no error".
inline std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no error";
}
