#include "platform/record_file.h"

#include <cstring>
#include <utility>

namespace platform {

bool RecordFileExists(const std::string& name) { return DataFileReadable(name); }

RecordFile::RecordFile(std::string name, std::size_t recordSize, std::string place)
    : name_(std::move(name)), recordSize_(recordSize), place_(std::move(place)) {}

RecordFile::~RecordFile() = default;

void RecordFile::fail(int code, const std::string& reason) const {
  throw RunTimeError(code, place_, name_ + ": " + reason);
}

void RecordFile::requireOpen() const {
  if (!open_) fail(kFileNotOpen, "file not open");
}

void RecordFile::open() {
  if (open_) fail(kAccessDenied, "file already open");
  const FileOutcome outcome = ReadDataFile(name_, bytes_);
  if (outcome.code != 0) {
    bytes_.clear();
    fail(outcome.code, outcome.reason);
  }
  open_ = true;
  dirty_ = false;
  position_ = 0;
}

void RecordFile::create() {
  if (open_) fail(kAccessDenied, "file already open");
  bytes_.clear();
  open_ = true;
  dirty_ = true;
  position_ = 0;
}

void RecordFile::close() { CloseTogether({this}); }

void RecordFile::seek(long record) {
  requireOpen();
  if (record < 0) fail(kDiskReadError, "seek to record " + std::to_string(record) + ", before the start of the file");
  if (static_cast<std::size_t>(record) > recordCount()) {
    fail(kDiskReadError, "seek to record " + std::to_string(record) + ", past the end of the file (" +
                             std::to_string(recordCount()) + " records)");
  }
  position_ = static_cast<std::size_t>(record);
}

std::size_t RecordFile::recordCount() const {
  requireOpen();
  return bytes_.size() / recordSize_;
}

std::size_t RecordFile::byteCount() const {
  requireOpen();
  return bytes_.size();
}

void RecordFile::read(void* record) {
  requireOpen();
  if ((position_ + 1) * recordSize_ > bytes_.size()) {
    fail(kDiskReadError, "read of record " + std::to_string(position_) + ", past the end of the file (" +
                             std::to_string(recordCount()) + " records)");
  }
  std::memcpy(record, bytes_.data() + position_ * recordSize_, recordSize_);
  ++position_;
}

void RecordFile::write(const void* record) {
  requireOpen();
  std::size_t offset = position_ * recordSize_;
  if (offset + recordSize_ > bytes_.size()) bytes_.resize(offset + recordSize_);
  std::memcpy(bytes_.data() + offset, record, recordSize_);
  ++position_;
  dirty_ = true;
}

std::vector<FileChange> RecordFile::CloseAll(std::initializer_list<RecordFile*> files) {
  std::vector<FileChange> changed;
  for (RecordFile* file : files) {
    if (file == nullptr || !file->open_) continue;
    file->open_ = false;
    if (file->dirty_) changed.push_back({file->name_, &file->bytes_, file->place_});
    file->dirty_ = false;
  }
  return changed;
}

void CloseTogether(std::initializer_list<RecordFile*> files) { ChangeTogether(RecordFile::CloseAll(files), false); }

void CloseTogetherKeepingBackups(std::initializer_list<RecordFile*> files) {
  ChangeTogether(RecordFile::CloseAll(files), true);
}

}  // namespace platform
