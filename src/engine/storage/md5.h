// MD5 digests as 32 upper-case hexadecimal digits, the form the file lists use.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

// A digest of bytes that arrive piece by piece.
class Md5Stream {
 public:
  Md5Stream();

  void Add(std::string_view bytes);
  // Ends the stream.
  std::string Finish();

 private:
  std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context_;
};

std::string Md5Hex(std::string_view bytes);

// Empty when the file cannot be read.
std::string Md5HexOfFile(const std::filesystem::path& path);
