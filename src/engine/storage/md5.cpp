/*
 * Computes MD5 digests through OpenSSL, with one streaming object beneath both one-shot helpers,
 * which differ only in where the bytes come from.
 */
#include "engine/storage/md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <stdexcept>

Md5Stream::Md5Stream() : context_(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
  if (!context_ || EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("MD5 is not available");
  }
}

void Md5Stream::Add(std::string_view bytes) {
  EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size());
}

std::string Md5Stream::Finish() {
  std::array<unsigned char, 16> digest{};
  EVP_DigestFinal_ex(context_.get(), digest.data(), nullptr);
  return fmt::format("{:02X}", fmt::join(digest, ""));
}

std::string Md5Hex(std::string_view bytes) {
  Md5Stream digest;
  digest.Add(bytes);
  return digest.Finish();
}

std::string Md5HexOfFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  Md5Stream digest;
  std::array<char, 64 * 1024> block;
  while (file) {
    file.read(block.data(), block.size());
    // The last block is usually short, so gcount() gives the true size: a file of 70000 bytes adds
    // 65536 and then 4464.
    digest.Add({block.data(), static_cast<size_t>(file.gcount())});
  }
  // A file that did not open never sets eof, while an empty one does and gives the digest of no
  // bytes.
  return file.eof() ? digest.Finish() : std::string();
}
