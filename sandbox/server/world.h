// All accounts, the state they share (alliances, chat rooms) and the server's clock.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/ptr.h"
#include "sandbox/server/player.h"
#include "sandbox/server/records.h"

namespace sandbox {

class Database;
class Rules;

// A change that the world does not take, because one before it could not be saved yet.
class NotSaved : public std::runtime_error {
  using runtime_error::runtime_error;
};

class World : public Records {
 public:
  // With an empty path nothing outlives the object. Throws DatabaseError (database.h) when the
  // file cannot be used, and leaves it as it is.
  World(Rules& rules, const std::filesystem::path& database);
  ~World();

  Rules& GetRules() { return rules_; }

  // In Unix milliseconds.
  int64_t Now() const;
  void MoveClock(std::chrono::milliseconds by) { clock_offset_ += by; }

  // For something shared: never given twice, and never a player's id.
  int64_t NextId();

  Ptr<Player> Find(int64_t id);
  // Online or not, oldest first.
  std::vector<Player*> Players();
  Player& AddPlayer();

  enum class Saving {
    kLater,   // The database writes the changes when it can.
    kAtOnce,  // They are in the file before any of it is kept or sent; for what is paid for.
  };

  // Runs a rule, hands what it changed to the database and sends its messages. If it throws, none
  // of that happens and the exception is passed on. While earlier changes cannot be saved, one
  // that changes anything throws NotSaved.
  void Transact(FunctionRef<void()> rule, Saving saving = Saving::kLater);
  // Why changes are turned away; empty while they are taken.
  std::string Unsaved() const;
  // Takes no more changes, and saves those held back, trying again each second for up to
  // `patience`. How many changes were then dropped unsaved; the log says why.
  size_t Close(std::chrono::milliseconds patience);

  // Newcomers play the first tutorial; otherwise accounts begin past it. Not stored.
  bool first_tutorial = false;
  // Players without an alliance are offered a few once alliances open to them. Not stored.
  bool recommend_alliances = false;
  // The world rooms of the chat open with a few lines of the ranked rivals. Not stored.
  bool chat_regulars = false;
  // Of the accounts that are made from now on, as the servers name languages; when empty, the
  // one that their client asks for. Not stored.
  std::string new_account_language;
  // What the stand-ins write in: the language of the player who last logged in or chose one.
  std::string spoken_language = "en";

  // Takes the messages of a rule that has succeeded.
  std::function<void(Player&, const Outgoing&)> deliver;

 private:
  friend class Player;

  Player& PlayerOf(int64_t id);
  // The player has state or messages for the running transaction; only those are visited.
  void Involve(Player& player);
  void Save(Saving saving);
  void Undo();

  Rules& rules_;
  std::unique_ptr<Database> database_;
  std::map<int64_t, std::unique_ptr<Player>> players_;
  std::vector<Player*> involved_;
  std::chrono::milliseconds clock_offset_{0};
};

}  // namespace sandbox
