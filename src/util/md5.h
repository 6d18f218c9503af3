// MD5 digests, for telling files apart; they protect nothing. Bytes travel as std::string.
#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/md5.h"

struct Md5Util {
  // 32 upper-case digits; empty when the file does not exist. Throws StorageError.
  static std::string Md5SumFile(const std::filesystem::path& file);
};

class MD5 {
 public:
  static constexpr int HashSizeValue = 128;
  static constexpr int HashSize = HashSizeValue;
  // Bytes are taken and given one at a time, and the object hashes again after a digest.
  static constexpr int InputBlockSize = 1;
  static constexpr int OutputBlockSize = 1;
  static constexpr bool CanReuseTransform = true;
  static constexpr bool CanTransformMultipleBlocks = true;

  // Throws std::invalid_argument for any other name.
  static MD5 Create(std::string_view hash_name = "MD5");
  // 32 lower-case digits.
  static std::string GetMd5String(std::string_view source);

  // These give the 16 bytes of the digest. A range past the end throws std::out_of_range.
  std::string ComputeHash(std::string_view bytes);
  std::string ComputeHash(std::string_view bytes, size_t offset, size_t count);
  std::string ComputeHash(std::istream& stream);

  void TransformBlock(std::string_view bytes);
  void TransformFinalBlock(std::string_view bytes);
  // The same over `count` bytes from `offset`. The block is also copied into `output` from
  // `outputOffset`, which must have room for it, and its length returned.
  size_t TransformBlock(std::string_view input, size_t offset, size_t count, std::string* output,
                        size_t outputOffset);
  // Gives back the bytes it hashed last.
  std::string TransformFinalBlock(std::string_view input, size_t offset, size_t count);
  // The last digest. Throws std::logic_error while one is unfinished.
  const std::string& Hash() const;
  // 0 while no digest is under way.
  int State() const { return running_ ? 1 : 0; }
  // Drops an unfinished digest.
  void Initialize() { running_.reset(); }
  // Drops the last digest as well.
  void Clear() {
    Initialize();
    HashValue.clear();
  }
  void Dispose() { Clear(); }

 private:
  std::optional<Md5Stream> running_;
  std::string HashValue;
};

using MD5CryptoServiceProvider = MD5;
