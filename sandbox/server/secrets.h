// Tokens and password hashes. Usable from any thread.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace sandbox {

// Unguessable, in hexadecimal.
std::string NewToken();
// In a time that does not depend on where they differ. An empty secret matches nothing.
bool SameSecret(std::string_view a, std::string_view b);

// A salt and a slow hash, from which the password cannot be read back.
std::string HashPassword(std::string_view password);
bool CheckPassword(std::string_view password, std::string_view hash);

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
