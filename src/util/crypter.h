// AES or DES in CBC mode with PKCS #7 padding. Neither detects tampering. Bytes travel as
// std::string, and a failure is logged and gives nothing or false.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

class Crypter {
 public:
  Crypter(const Crypter&) = delete;
  Crypter& operator=(const Crypter&) = delete;
  ~Crypter() { Dispose(); }

  const std::string& Key() const { return key_; }
  const std::string& IV() const { return iv_; }
  void RandomKey();
  // Throws std::invalid_argument for a length that the cipher does not take.
  void SetKeyBytes(std::string key, std::string iv);
  // Derives each from its text.
  void SetKey(std::string_view key_text, std::string_view iv_text);
  // PBKDF1 with SHA-1 and two iterations; at most 20 bytes.
  static std::string GetPasswordBytes(std::string_view text, size_t count);

  // The data is preceded by its length before it is enciphered.
  std::optional<std::string> Encrypt(std::string_view bytes) const;
  std::optional<std::string> Decrypt(std::string_view bytes) const;
  // Streams have no such prefix.
  bool Encrypt(std::istream& in, std::ostream& out) const;
  bool Decrypt(std::istream& in, std::ostream& out) const;

  // Wipes the key.
  void Dispose();

 protected:
  enum class Algorithm { kAes, kDes };

  explicit Crypter(Algorithm algorithm) : algorithm_(algorithm) { RandomKey(); }
  Crypter(Algorithm algorithm, std::string_view key_text, std::string_view iv_text)
      : algorithm_(algorithm) {
    SetKey(key_text, iv_text);
  }

 private:
  enum class Direction { kDecrypt, kEncrypt };

  // Also the length of a random or derived key.
  size_t BlockSize() const { return algorithm_ == Algorithm::kAes ? 16 : 8; }
  bool Transform(Direction direction, std::istream& in, std::ostream& out) const;
  std::optional<std::string> Transform(Direction direction, std::string bytes) const;

  Algorithm algorithm_;
  std::string key_;
  std::string iv_;
};

class CrypterAES final : public Crypter {
 public:
  CrypterAES() : Crypter(Algorithm::kAes) {}
  CrypterAES(std::string_view key, std::string_view iv) : Crypter(Algorithm::kAes, key, iv) {}
};

class CrypterDES final : public Crypter {
 public:
  CrypterDES() : Crypter(Algorithm::kDes) {}
  CrypterDES(std::string_view key, std::string_view iv) : Crypter(Algorithm::kDes, key, iv) {}
};
