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
  static constexpr int HashSize = 128;

  // Throws std::invalid_argument for any other name.
  static MD5 Create(std::string_view hash_name = "MD5");
  // 32 lower-case digits.
  static std::string GetMd5String(std::string_view source);

  // These give the 16 bytes of the digest.
  std::string ComputeHash(std::string_view bytes);
  std::string ComputeHash(std::istream& stream);

  void TransformBlock(std::string_view bytes);
  void TransformFinalBlock(std::string_view bytes);
  // The last digest. Throws std::logic_error while one is unfinished.
  const std::string& Hash() const;
  // Drops an unfinished digest.
  void Initialize() { running_.reset(); }

 private:
  std::optional<Md5Stream> running_;
  std::string hash_;
};

using MD5CryptoServiceProvider = MD5;
