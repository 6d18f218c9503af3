#include "util/md5.h"

#include <iterator>
#include <stdexcept>

#include "engine/base/strings.h"
#include "engine/storage/files.h"

std::string Md5Util::Md5SumFile(const std::filesystem::path& file) {
  if (!FileExists(file)) return {};
  std::string digest = Md5HexOfFile(file);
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
  return hash_;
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
  const std::string digits = running_->Finish();
  Initialize();
  hash_.clear();
  for (size_t at = 0; at < digits.size(); at += 2) {
    hash_ += static_cast<char>(std::stoi(digits.substr(at, 2), nullptr, 16));
  }
}

const std::string& MD5::Hash() const {
  if (running_) throw std::logic_error("the hash is not finished");
  return hash_;
}
