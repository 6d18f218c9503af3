#include "util/crypter.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>
#include <sstream>
#include <stdexcept>

#include "config/global_constants.h"
#include "engine/base/log.h"

namespace {

constexpr size_t kLengthPrefixSize = 4;
constexpr size_t kChunkSize = 4096;

const unsigned char* Raw(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* RawOut(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

std::string Sha1(std::string_view bytes) {
  std::string digest(SHA_DIGEST_LENGTH, '\0');
  SHA1(Raw(bytes), bytes.size(), RawOut(digest));
  return digest;
}

// Keys must not come from the game's seeded Random.
std::string RandomBytes(size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(RawOut(bytes), static_cast<int>(count)) != 1) {
    throw std::runtime_error("the system has no randomness for a key");
  }
  return bytes;
}

// Null for a length that AES does not take.
const EVP_CIPHER* AesFor(size_t key_size) {
  switch (key_size) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
  }
}

bool Fail(std::string_view why) {
  LogError("{}", why);
  return false;
}

}  // namespace

void Crypter::RandomKey() { SetKeyBytes(RandomBytes(BlockSize()), RandomBytes(BlockSize())); }

void Crypter::SetKeyBytes(std::string key, std::string iv) {
  const bool key_fits =
      algorithm_ == Algorithm::kAes ? AesFor(key.size()) != nullptr : key.size() == BlockSize();
  if (!key_fits || iv.size() != BlockSize()) {
    throw std::invalid_argument("the key or the IV has the wrong length");
  }
  Dispose();
  key_ = std::move(key);
  iv_ = std::move(iv);
}

void Crypter::SetKey(std::string_view key_text, std::string_view iv_text) {
  SetKeyBytes(GetPasswordBytes(key_text, BlockSize()), GetPasswordBytes(iv_text, BlockSize()));
}

std::string Crypter::GetPasswordBytes(std::string_view text, size_t count) {
  if (count > SHA_DIGEST_LENGTH) throw std::invalid_argument("too many bytes to derive");
  return Sha1(Sha1(std::string(text).append(GlobalConstants::Instance().CrypterSalt)))
      .substr(0, count);
}

std::optional<std::string> Crypter::Encrypt(std::string_view bytes) const {
  std::string plain;
  for (size_t i = 0; i < kLengthPrefixSize; ++i) plain += static_cast<char>(bytes.size() >> 8 * i);
  return Transform(Direction::kEncrypt, plain.append(bytes));
}

std::optional<std::string> Crypter::Decrypt(std::string_view bytes) const {
  const auto plain = Transform(Direction::kDecrypt, std::string(bytes));
  if (!plain) return std::nullopt;
  if (plain->size() >= kLengthPrefixSize) {
    size_t length = 0;
    for (size_t i = 0; i < kLengthPrefixSize; ++i) length |= size_t{Raw(*plain)[i]} << 8 * i;
    if (length <= plain->size() - kLengthPrefixSize)
      return plain->substr(kLengthPrefixSize, length);
  }
  Fail("data corrupted.");
  return std::nullopt;
}

bool Crypter::Encrypt(std::istream& in, std::ostream& out) const {
  return Transform(Direction::kEncrypt, in, out);
}

bool Crypter::Decrypt(std::istream& in, std::ostream& out) const {
  return Transform(Direction::kDecrypt, in, out);
}

void Crypter::Dispose() {
  for (std::string* secret : {&key_, &iv_}) {
    OPENSSL_cleanse(secret->data(), secret->size());
    secret->clear();
  }
}

std::optional<std::string> Crypter::Transform(Direction direction, std::string bytes) const {
  std::istringstream in(std::move(bytes));
  std::ostringstream out;
  return Transform(direction, in, out) ? std::optional(out.str()) : std::nullopt;
}

bool Crypter::Transform(Direction direction, std::istream& in, std::ostream& out) const {
  // Triple DES with one key three times is DES, and needs no optional OpenSSL provider.
  const bool is_aes = algorithm_ == Algorithm::kAes;
  const std::string key = is_aes ? key_ : key_ + key_ + key_;
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (key.empty() || !context ||
      !EVP_CipherInit(context.get(), is_aes ? AesFor(key.size()) : EVP_des_ede3_cbc(), Raw(key),
                      Raw(iv_), direction == Direction::kEncrypt)) {
    return Fail("the cipher has no usable key");
  }

  std::string chunk(kChunkSize, '\0');
  std::string result(kChunkSize + BlockSize(), '\0');
  int size = 0;
  while (in.read(chunk.data(), kChunkSize).gcount() > 0) {
    if (!EVP_CipherUpdate(context.get(), RawOut(result), &size, Raw(chunk),
                          static_cast<int>(in.gcount()))) {
      return Fail("the cipher failed");
    }
    out.write(result.data(), size);
  }
  if (!in.eof()) return Fail("the cipher's input cannot be read");
  if (!EVP_CipherFinal(context.get(), RawOut(result), &size)) return Fail("data corrupted.");
  return out.write(result.data(), size).flush() || Fail("the cipher's output cannot be written");
}
