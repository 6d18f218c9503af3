// The stored state of one player, or of the world. A rule changes it in place; it is saved when the
// rule returns, and put back when the rule is refused.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/function_ref.h"
#include "protocol/messages_fwd.h"

namespace sandbox {

class Records {
 public:
  Records();
  virtual ~Records();
  Records(const Records&) = delete;
  Records& operator=(const Records&) = delete;

  // Each is empty at first. Any message can be state, and a feature's login push often makes a good
  // one; `key` tells several of one type apart. Ask again in each rule: asking is what saves it.
  template <class Message>
  Message& State(std::string_view key = {}) {
    return static_cast<Message&>(Record(Message::default_instance(), key));
  }
  int64_t& Number(std::string_view key);
  std::string& Text(std::string_view key);

 protected:
  // When the first entry since the last commit or rollback is asked for.
  virtual void OnFirstTouch() {}

 private:
  friend class World;

  struct Entry {
    std::string Encode() const;
    void Restore();

    std::string saved;
    std::variant<std::monostate, std::unique_ptr<msg_base>, int64_t, std::string> live;
    bool touched = false;
  };

  msg_base& Record(const msg_base& prototype, std::string_view key);
  template <class Make>
  auto& Touch(std::string_view type, std::string_view key, Make make);

  void Load(std::string name, std::string bytes);
  // These three visit only the entries asked for since the last commit or rollback.
  void ForEachChange(FunctionRef<void(const std::string& name, std::string bytes)> visit) const;
  void Commit();
  void Rollback();

  std::map<std::string, Entry> entries_;
  // Map nodes stay where they are, so these point into entries_.
  std::vector<std::pair<const std::string, Entry>*> touched_;
};

}  // namespace sandbox
