// VornGameState::Save and Load: the saved game as a file. Save replaces the file atomically (a
// failed save leaves the previous file as it was) and never throws; Load replaces this state only
// when the whole file is sound.
#include <filesystem>
#include <stdexcept>

#include "log/Mydebug.h"
#include "model/SavedGameAtomicFile.h"
#include "model/SavedGameReader.h"
#include "model/SavedGameWriter.h"
#include "model/VornGameState.h"

namespace {

// The writer's bytes into the atomic file, which Save commits only after the writer has finished.
class AtomicFileSink : public SimpleXml::ByteSink {
 public:
  explicit AtomicFileSink(SavedGameAtomicFile& file) : file(file) {}
  void Write(std::string_view bytes) override { file.Write(bytes); }
  void Close() override {}

 private:
  SavedGameAtomicFile& file;
};

}  // namespace

void VornGameState::Save(const std::string& fileName) const {
  try {
    SavedGameAtomicFile file(fileName);
    SavedGameWriter::Write(*this, std::make_unique<AtomicFileSink>(file));
    file.Commit();
  } catch (const std::exception& e) {
    Mydebug::LogErrorFormat("Save({0}) failed. Error: {1}.", fileName, std::string(e.what()));
  }
}

void VornGameState::Load(const std::string& fileName) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (!fs::exists(fileName, error)) throw std::runtime_error("File not found: '" + fileName + "'.");
  // A device or a pipe could deliver bytes forever.
  if (!fs::is_regular_file(fileName, error)) throw std::runtime_error("Not a regular file: '" + fileName + "'.");
  const uintmax_t size = fs::file_size(fileName, error);
  if (error) throw std::runtime_error("Could not read '" + fileName + "': " + error.message() + ".");
  if (size > SavedGameReader::MAX_FILE_SIZE)
    throw std::runtime_error("Saved game too large: '" + fileName + "' (" + std::to_string(size) + " bytes).");

  SimpleXml::SimpleXmlReader reader(fileName);
  try {
    VornGameState loaded = SavedGameReader::Read(reader);
    reader.Close();
    *this = std::move(loaded);
  } catch (...) {
    reader.Close();
    throw;
  }
}
