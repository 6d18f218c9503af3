/*
 * Keeps a folder of generated files in step with their inputs. The constructor loads the record of
 * the last run, Plan queues a job where a wanted file differs from it, and MakePlanned runs the
 * queue on several threads. Old and new entries share files_, while wanted_ holds the paths
 * planned in this run, so RemoveUnwanted must follow all planning. MakePlanned saves the record
 * before its jobs, so the caller has to save it again afterwards.
 */
#include "tools/packer/output_folder.h"

#include <fmt/core.h>

#include "engine/base/numeric.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/md5.h"
#include "tools/packer/parallel.h"
#include "tools/packer/sources.h"

namespace {

// One line per file: path, digest of its inputs, its own digest and its size, separated by tabs.
constexpr std::string_view kRecordName = ".packed";

}  // namespace

OutputFolder::OutputFolder(std::filesystem::path root, std::string tool_revision)
    : root_(std::move(root)), tool_revision_(std::move(tool_revision)) {
  if (!FileExists(root_ / kRecordName)) return;
  const std::string record = ReadFile(root_ / kRecordName);
  for (const std::string_view line : Split(record, '\n')) {
    const std::vector<std::string_view> cells = Split(line, '\t');
    // A malformed line is dropped, and its file then counts as never made.
    if (cells.size() != 4 || !IsSafeRelativePath(cells[0])) continue;
    files_[std::string(cells[0])] = {
        std::string(cells[1]), std::string(cells[2]),
        static_cast<size_t>(ParseNumber<int64_t>(cells[3]).value_or(0))};
  }
}

void OutputFolder::Plan(const std::string& path, std::string_view inputs, Maker make) {
  if (!IsSafeRelativePath(path)) throw ContentError(path, "not a valid file name");
  if (!wanted_.insert(path).second) throw ContentError(path, "two sources give this file");
  // The inner digest has a fixed length, so the end of the revision cannot run into the start of
  // the inputs.
  std::string inputs_md5 = Md5Hex(tool_revision_ + Md5Hex(inputs));
  if (const auto old = files_.find(path); old != files_.end()) {
    // For a missing file file_size returns the largest value instead of throwing, which does not
    // match the recorded size, so the file is made again.
    std::error_code missing;
    if (old->second.inputs_md5 == inputs_md5 &&
        old->second.size == std::filesystem::file_size(root_ / path, missing)) {
      return;
    }
    // The entry stays, so the file can still be removed later, but its empty digest matches no
    // inputs if the job never finishes.
    old->second.inputs_md5.clear();
  }
  jobs_.push_back({path, std::move(inputs_md5), std::move(make)});
}

void OutputFolder::PlanBytes(const std::string& path, std::string bytes) {
  Plan(path, bytes, [bytes] { return bytes; });
}

void OutputFolder::MakePlanned(Faults& faults) {
  if (jobs_.empty()) return;
  // Should the run be cut short, the record must not vouch for files that are being replaced.
  SaveRecord();
  std::mutex mutex;
  RunInParallel(jobs_.size(), [&](size_t index) {
    faults.Try([&, &job = jobs_[index]] {
      const std::string bytes = job.make();
      WriteFileAtomically(root_ / job.path, bytes);
      const File file{job.inputs_md5, Md5Hex(bytes), bytes.size()};
      // Making and writing run unlocked; the lock guards the map and the count.
      const std::scoped_lock lock(mutex);
      files_[job.path] = file;
      ++made_count_;
    });
  });
  jobs_.clear();
}

std::map<std::string, OutputFolder::File> OutputFolder::FilesBelow(std::string_view prefix) const {
  std::map<std::string, File> below;
  for (const auto& [path, file] : files_) {
    if (path.starts_with(prefix) && wanted_.contains(path))
      below[path.substr(prefix.size())] = file;
  }
  return below;
}

void OutputFolder::RemoveUnwanted() {
  std::erase_if(files_, [&](const auto& entry) {
    if (wanted_.contains(entry.first)) return false;
    // A file that is already gone is no error here.
    std::filesystem::remove(root_ / entry.first);
    return true;
  });
}

void OutputFolder::SaveRecord() const {
  std::string record;
  for (const auto& [path, file] : files_) {
    record += fmt::format("{}\t{}\t{}\t{}\n", path, file.inputs_md5, file.md5, file.size);
  }
  WriteFileAtomically(root_ / kRecordName, record);
}
