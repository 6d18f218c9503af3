#include "engine/storage/bundle.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <mutex>

#include "engine/storage/deflate.h"
#include "engine/storage/files.h"

namespace {

// 1 January 1980, 00:00, as ZIP stores it.
constexpr zip_uint16_t kEntryTime = 0;
constexpr zip_uint16_t kEntryDate = (1 << 5) | 1;
constexpr zip_uint32_t kCompressionLevel = 6;
// A ZIP of no entries is its closing record alone; the library would write no file at all.
constexpr std::string_view kClosingSignature = "PK\x05\x06";
constexpr size_t kClosingRecordSize = 22;

using Source = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;
constexpr size_t kBlockSize = 32 * 1024;
using Block = std::array<char, kBlockSize>;
// A damaged size takes no more than this before the bytes are there.
constexpr size_t kLargestRoomTrusted = size_t{16} << 20;

[[noreturn]] void Fail(std::string_view label, std::string_view reason) {
  throw StorageError(fmt::format("bundle {}: {}", label, reason));
}

// The archive takes a reference of its own to the source.
zip_t* OpenArchive(const Source& source, int flags, std::string_view label) {
  if (!source) Fail(label, "cannot be opened");
  // libzip fills unguarded statics at its first opening. A thread that comes in between would find
  // a writable source read-only.
  static std::mutex opening;
  const std::scoped_lock lock(opening);
  zip_error_t error;
  zip_error_init(&error);
  zip_t* archive = zip_open_from_source(source.get(), flags, &error);
  const std::string reason = zip_error_strerror(&error);
  zip_error_fini(&error);
  if (!archive) Fail(label, reason);
  zip_source_keep(source.get());
  return archive;
}

Source MemorySource(std::string_view bytes) {
  return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

// PNG and JPEG are compressed already: deflating them again saves next to nothing and costs an
// inflate at each load.
bool IsCompressedPicture(std::string_view content) {
  return content.starts_with("\x89PNG\r\n\x1a\n") || content.starts_with("\xFF\xD8\xFF");
}

void AddEntry(zip_t* archive, const std::string& name, std::string_view content) {
  if (!IsSafeRelativePath(name)) Fail("entry " + name, "not a plain relative name");
  Source source = MemorySource(content);
  const zip_int64_t added = zip_file_add(archive, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
  if (added < 0) Fail("entry " + name, zip_strerror(archive));
  (void)source.release();
  const auto index = static_cast<zip_uint64_t>(added);
  zip_file_set_dostime(archive, index, kEntryTime, kEntryDate, 0);
  if (IsCompressedPicture(content)) {
    zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
  } else {
    zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, kCompressionLevel);
  }
}

std::string Drain(zip_source_t* source) {
  if (zip_source_open(source) != 0) Fail("being packed", "cannot be read back");
  std::string bytes;
  Block block;
  for (zip_int64_t count; (count = zip_source_read(source, block.data(), block.size())) > 0;) {
    bytes.append(block.data(), static_cast<size_t>(count));
  }
  zip_source_close(source);
  return bytes;
}

}  // namespace

std::shared_ptr<Bundle> Bundle::Open(const std::filesystem::path& path) {
  std::shared_ptr<Bundle> bundle(new Bundle(path.string()));
  const Source source(zip_source_file_create(path.c_str(), 0, -1, nullptr), zip_source_free);
  bundle->archive_ = OpenArchive(source, ZIP_RDONLY, bundle->label_);
  return bundle;
}

std::shared_ptr<Bundle> Bundle::FromBytes(std::string bytes, std::string label) {
  if (bytes.empty()) Fail(label, "it is empty");
  std::shared_ptr<Bundle> bundle(new Bundle(std::move(label)));
  bundle->bytes_ = std::move(bytes);
  bundle->archive_ = OpenArchive(MemorySource(bundle->bytes_), ZIP_RDONLY, bundle->label_);
  return bundle;
}

Bundle::~Bundle() { zip_discard(archive_); }

std::vector<std::string> Bundle::Names() const {
  const std::lock_guard reading(reading_);
  std::vector<std::string> names;
  const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive_, 0));
  for (zip_uint64_t index = 0; index < count; ++index) {
    if (const char* name = zip_get_name(archive_, index, 0)) names.emplace_back(name);
  }
  return names;
}

bool Bundle::Contains(std::string_view name) const {
  const std::lock_guard reading(reading_);
  return zip_name_locate(archive_, std::string(name).c_str(), 0) >= 0;
}

std::string Bundle::Read(std::string_view name, std::size_t most_bytes) const {
  const auto fail = [&](const char* reason) { Fail(label_, fmt::format("{}: {}", name, reason)); };
  const std::string entry_name(name);
  const std::lock_guard reading(reading_);
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(
      zip_fopen(archive_, entry_name.c_str(), 0), zip_fclose);
  if (!entry) fail(zip_strerror(archive_));
  const size_t most = std::min(most_bytes, kMaxUnpackedBytes);
  // The declared size is not trusted, and the checksum is only compared at the very end. Up to a
  // bound, it is room to read into, and one byte more, so that the read that finds the end needs
  // no more.
  zip_stat_t declared;
  const bool sized = zip_stat(archive_, entry_name.c_str(), 0, &declared) == 0 &&
                     (declared.valid & ZIP_STAT_SIZE) != 0;
  std::string content(
      sized ? std::min<zip_uint64_t>({declared.size, most, kLargestRoomTrusted}) + 1 : kBlockSize,
      '\0');
  size_t size = 0;
  for (;;) {
    if (size == content.size()) content.resize(std::min(content.size() * 2, most + 1));
    const zip_int64_t count = zip_fread(entry.get(), content.data() + size, content.size() - size);
    if (count < 0) fail(zip_file_strerror(entry.get()));
    if (count == 0) break;
    size += static_cast<size_t>(count);
    if (size > most) fail("too large");
  }
  content.resize(size);
  return content;
}

std::string Bundle::ReadStart(std::string_view name, std::size_t bytes) const {
  const std::string entry_name(name);
  const std::lock_guard reading(reading_);
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(
      zip_fopen(archive_, entry_name.c_str(), 0), zip_fclose);
  if (!entry) Fail(label_, fmt::format("{}: {}", name, zip_strerror(archive_)));
  std::string content(std::min(bytes, kMaxUnpackedBytes), '\0');
  size_t size = 0;
  while (size < content.size()) {
    const zip_int64_t count = zip_fread(entry.get(), content.data() + size, content.size() - size);
    if (count < 0) Fail(label_, fmt::format("{}: {}", name, zip_file_strerror(entry.get())));
    if (count == 0) break;
    size += static_cast<size_t>(count);
  }
  content.resize(size);
  return content;
}

std::string PackBundle(const BundleEntries& entries) {
  if (entries.empty()) {
    std::string bytes(kClosingSignature);
    bytes.resize(kClosingRecordSize);
    return bytes;
  }
  const Source output = MemorySource({});
  std::unique_ptr<zip_t, void (*)(zip_t*)> archive(
      OpenArchive(output, ZIP_TRUNCATE, "being packed"), zip_discard);
  for (const auto& [name, content] : entries) AddEntry(archive.get(), name, content);
  if (zip_close(archive.get()) != 0) Fail("being packed", zip_strerror(archive.get()));
  (void)archive.release();
  return Drain(output.get());
}
