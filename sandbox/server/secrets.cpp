/*
 * Makes and checks the secrets of a login: random tokens, salted password hashes and the lobby's
 * tokens. A stored hash carries its own salt in front, so checking a password means hashing it
 * again with that salt and comparing the whole texts. PasswordWork runs this slow part on worker
 * threads that share one locked queue, and hands each result back through a future.
 */
#include "sandbox/server/secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace sandbox {
namespace {

constexpr size_t kTokenBytes = 16;
constexpr int kHashRounds = 100'000;
constexpr std::string_view kLobbyPrefix = "lobby:";
constexpr int kHashThreads = 2;

// Returns the salt followed by 64 hexadecimal digits. The salt goes in as text, not decoded, so a
// salt from NewToken makes a result of 32 + 64 = 96 characters.
std::string SaltedHash(std::string_view password, std::string_view salt) {
  std::array<unsigned char, 32> hash{};
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                        reinterpret_cast<const unsigned char*>(salt.data()),
                        static_cast<int>(salt.size()), kHashRounds, EVP_sha256(), hash.size(),
                        hash.data()) != 1) {
    throw std::runtime_error("cannot hash a password");
  }
  return fmt::format("{}{:02x}", salt, fmt::join(hash, ""));
}

}  // namespace

std::string NewToken() {
  std::array<unsigned char, kTokenBytes> bytes{};
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no random bytes");
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

// Capital digits are refused, since NewToken writes small ones.
bool IsToken(std::string_view text) {
  return text.size() == 2 * kTokenBytes && std::ranges::all_of(text, [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

// The sizes are compared first because CRYPTO_memcmp reads a.size() bytes from both.
bool SameSecret(std::string_view a, std::string_view b) {
  return !a.empty() && a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string HashPassword(std::string_view password) { return SaltedHash(password, NewToken()); }

// The first 32 characters are the salt. A damaged hash of 10 characters would be taken as salt
// whole and give 74, so the sizes differ and the check fails.
bool CheckPassword(std::string_view password, std::string_view hash) {
  return !hash.empty() && SameSecret(SaltedHash(password, hash.substr(0, 2 * kTokenBytes)), hash);
}

PasswordWork::PasswordWork() {
  for (int i = 0; i < kHashThreads; ++i) threads_.emplace_back(&PasswordWork::Work, this);
}

PasswordWork::~PasswordWork() {
  {
    // Without the lock, a worker that has just found nothing to do could miss the wake-up and
    // sleep on, and join would never return.
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

std::future<std::string> PasswordWork::Hash(std::string password) {
  // A packaged_task can only be moved while std::function needs something to copy, hence the
  // shared pointer. What the hashing throws reaches the caller through the future and does not end
  // the worker.
  auto job = std::make_shared<std::packaged_task<std::string()>>(
      [password = std::move(password)] { return HashPassword(password); });
  std::future<std::string> hash = job->get_future();
  Queue([job] { (*job)(); });
  return hash;
}

std::future<bool> PasswordWork::Check(std::string password, std::string hash) {
  auto job = std::make_shared<std::packaged_task<bool()>>(
      [password = std::move(password), hash = std::move(hash)] {
        return CheckPassword(password, hash);
      });
  std::future<bool> checked = job->get_future();
  Queue([job] { (*job)(); });
  return checked;
}

void PasswordWork::Queue(std::function<void()> job) {
  {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void PasswordWork::Work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      // Jobs left in the queue are still done after stopping_ is set, so no future is abandoned.
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // Runs outside the lock, so that the other worker and Queue need not wait for a slow hash.
    job();
  }
}

std::string LobbyTokens::Issue(const std::string& uid) {
  const std::scoped_lock lock(mutex_);
  // An account that has a token keeps it; the new one is then dropped.
  return tokens_.try_emplace(uid, std::string(kLobbyPrefix) + NewToken()).first->second;
}

bool LobbyTokens::Check(const std::string& uid, std::string_view token) const {
  const std::scoped_lock lock(mutex_);
  const auto issued = tokens_.find(uid);
  return issued != tokens_.end() && SameSecret(issued->second, token);
}

bool LobbyTokens::LooksLikeOne(std::string_view secret) { return secret.starts_with(kLobbyPrefix); }

}  // namespace sandbox
