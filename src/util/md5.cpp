/*
 * Computes MD5 digests in one call or block by block. ComputeHash and the ranged overloads all
 * lead to the one-argument TransformBlock and TransformFinalBlock: the first starts a stream if
 * none is running, the second adds the last bytes, stores the digest and drops the stream.
 * ComputeHash thus continues any blocks already added, unless Initialize or Clear is called before
 * it.
 */
#include "util/md5.h"

#include <iterator>
#include <stdexcept>

#include "engine/base/strings.h"
#include "engine/storage/files.h"

namespace {

std::string_view Slice(std::string_view bytes, size_t offset, size_t count) {
  // The subtraction cannot wrap once offset is known to fit, whereas offset + count could overflow
  // and pass.
  if (offset > bytes.size() || bytes.size() - offset < count) {
    throw std::out_of_range("the range runs past the bytes");
  }
  return bytes.substr(offset, count);
}

}  // namespace

std::string Md5Util::Md5SumFile(const std::filesystem::path& file) {
  if (!FileExists(file)) return {};
  std::string digest = Md5HexOfFile(file);
  // An empty result already means a missing file, so a failed read has to throw.
  if (digest.empty()) throw StorageError("cannot read " + file.string());
  return digest;
}

MD5 MD5::Create(std::string_view hash_name) {
  if (hash_name != "MD5") throw std::invalid_argument(std::string(hash_name) + " is not supported");
  return {};
}

std::string MD5::GetMd5String(std::string_view source) { return ToLower(Md5Hex(source)); }

std::string MD5::ComputeHash(std::string_view bytes) {
  TransformFinalBlock(bytes);
  return HashValue;
}

std::string MD5::ComputeHash(std::string_view bytes, size_t offset, size_t count) {
  return ComputeHash(Slice(bytes, offset, count));
}

std::string MD5::ComputeHash(std::istream& stream) {
  return ComputeHash(std::string(std::istreambuf_iterator<char>(stream), {}));
}

void MD5::TransformBlock(std::string_view bytes) {
  if (!running_) running_.emplace();
  running_->Add(bytes);
}

void MD5::TransformFinalBlock(std::string_view bytes) {
  TransformBlock(bytes);
  // The digits must be taken before Initialize, which destroys the stream.
  const std::string digits = running_->Finish();
  Initialize();
  HashValue.clear();
  for (size_t at = 0; at < digits.size(); at += 2) {
    // Two hex digits make one byte, so 32 digits become 16 bytes; "1f" is stored as 31.
    HashValue += static_cast<char>(std::stoi(digits.substr(at, 2), nullptr, 16));
  }
}

size_t MD5::TransformBlock(std::string_view input, size_t offset, size_t count, std::string* output,
                           size_t outputOffset) {
  const std::string_view block = Slice(input, offset, count);
  // Checked before hashing, so a throw leaves the running digest unchanged.
  if (output && (outputOffset > output->size() || output->size() - outputOffset < count)) {
    throw std::out_of_range("the output has no room for the block");
  }
  TransformBlock(block);
  if (output) output->replace(outputOffset, count, block);
  return count;
}

std::string MD5::TransformFinalBlock(std::string_view input, size_t offset, size_t count) {
  const std::string_view block = Slice(input, offset, count);
  TransformFinalBlock(block);
  return std::string(block);
}

const std::string& MD5::Hash() const {
  if (running_) throw std::logic_error("the hash is not finished");
  return HashValue;
}
