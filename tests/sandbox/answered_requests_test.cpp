// Every request that the client can send gets an answer from the sandbox, so that no player waits
// for a reply that never comes. A request that no server answers has a rule too, that takes it.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "protocol/catalogue.h"
#include "protocol/msg_def.h"
#include "sandbox/server/sandbox.h"
#include "tests/support/log_check.h"

namespace sandbox {
namespace {

// The servers answer these themselves, before any rule: the session and the chat login.
constexpr int kSessionRequests[] = {
    MsgDef::CSPing,           MsgDef::CSHandshake,        MsgDef::CSLogin,
    MsgDef::CSCharacterLogin, MsgDef::CSAccountReconnect, MsgDef::CSPelChatLogin};

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Every word of the text that follows `prefix` where a word may begin, without the prefix.
void AddWordsAfter(std::string_view text, std::string_view prefix, std::set<std::string>& words) {
  for (size_t at = text.find(prefix); at != std::string_view::npos;
       at = text.find(prefix, at + 1)) {
    if (at > 0 && IsWordCharacter(text[at - 1])) continue;
    size_t end = at + prefix.size();
    while (end < text.size() && IsWordCharacter(text[end])) ++end;
    words.emplace(text.substr(at + prefix.size(), end - at - prefix.size()));
  }
}

// The requests named in the client's code (as `msg::CSName`) and in the sample script layer.
std::set<std::string> RequestsTheClientNames() {
  std::set<std::string> names;
  const auto scan = [&](const std::filesystem::path& folder, std::string_view prefix) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream file(entry.path());
      std::stringstream text;
      text << file.rdbuf();
      AddWordsAfter(text.str(), prefix, names);
    }
  };
  scan("src", "msg::");
  scan("sandbox/hot", "");
  return names;
}

TEST(Sandbox, HasARuleForEveryRequestOfTheClient) {
  Sandbox server;
  const std::set<std::string> named = RequestsTheClientNames();
  ASSERT_GT(named.size(), 100u);
  std::vector<std::string_view> unruled;
  for (const MessageKind& kind : MessageKinds()) {
    if (!kind.IsRequest() || !named.contains(std::string(kind.name)) ||
        std::ranges::count(kSessionRequests, kind.id) > 0) {
      continue;
    }
    if (!server.GetRules().Handles(kind.id)) unruled.push_back(kind.name);
  }
  EXPECT_THAT(unruled, testing::IsEmpty());
}

}  // namespace
}  // namespace sandbox
