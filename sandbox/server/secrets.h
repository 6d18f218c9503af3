// Tokens and password hashes. Usable from any thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace sandbox {

// Unguessable, in hexadecimal.
std::string NewToken();
// Whether a text could have come from NewToken.
bool IsToken(std::string_view text);
// In a time that does not depend on where they differ. An empty secret matches nothing.
bool SameSecret(std::string_view a, std::string_view b);

// A salt and a slow hash, from which the password cannot be read back.
std::string HashPassword(std::string_view password);
bool CheckPassword(std::string_view password, std::string_view hash);

// Hashes passwords on threads of its own, since each hash is made slow on purpose and a login
// must not hold the servers' loop. Dropping it waits for the work that was asked for.
class PasswordWork {
 public:
  PasswordWork();
  ~PasswordWork();
  PasswordWork(const PasswordWork&) = delete;
  PasswordWork& operator=(const PasswordWork&) = delete;

  std::future<std::string> Hash(std::string password);
  std::future<bool> Check(std::string password, std::string hash);

 private:
  void Queue(std::function<void()> job);
  void Work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

// What the lobby hands out and the game server takes in place of a password.
class LobbyTokens {
 public:
  // The same one for an account for as long as the server runs.
  std::string Issue(const std::string& uid);
  bool Check(const std::string& uid, std::string_view token) const;
  // Even one that is no longer valid must not be taken for a new account's password.
  static bool LooksLikeOne(std::string_view secret);

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::string> tokens_;
};

}  // namespace sandbox
