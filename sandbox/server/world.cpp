/*
 * Holds all accounts in memory and makes each change to them whole or not at all. Transact runs a
 * rule, saves what changed and only then delivers the messages, so a client hears of nothing that
 * was undone. The players whom a rule touches gather in involved_, which decides whose records are
 * saved, committed or rolled back; a player missing from it would be left out of all three.
 */
#include "sandbox/server/world.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>

#include "engine/base/clock.h"
#include "protocol/player.pb.h"
#include "sandbox/server/database.h"

namespace sandbox {
namespace {

constexpr int64_t kWorldOwner = 0;
// Smaller ids are left to the players and alliances that rules make up.
constexpr int64_t kFirstId = 1'000'001;

// Whatever the reason, the file is left as it is, and the owner is told what to do.
DatabaseError Unopened(FileTrouble trouble, const std::filesystem::path& file, std::string reason,
                       const char* what) {
  return {trouble, file, std::move(reason),
          fmt::format(
              "the accounts cannot be opened: {}.\n"
              "The file is left as it is, with every account in it. If its disk is full or "
              "read-only, or the file is not yours to write, make room or make it writable, and "
              "start again. If the file is damaged, bring it back from a backup, or move it aside "
              "to begin with new accounts; the old ones stay in the file that you moved.",
              what)};
}

FileTrouble TroubleOf(const std::error_code& code) {
  if (code == std::errc::no_space_on_device) return FileTrouble::kFull;
  if (code == std::errc::read_only_file_system || code == std::errc::permission_denied ||
      code == std::errc::operation_not_permitted) {
    return FileTrouble::kReadOnly;
  }
  return FileTrouble::kOther;
}

}  // namespace

// Players come into being with their first row. Rows of owner 0 go to the world's own records.
World::World(Rules& rules, const std::filesystem::path& database) : rules_(rules) {
  std::vector<Database::Row> rows;
  try {
    database_ = std::make_unique<Database>(database);
    rows = database_->ReadAll();
  } catch (const DatabaseError& error) {
    throw Unopened(error.trouble, database, error.reason, error.what());
  } catch (const std::system_error& error) {  // Its folder cannot be made.
    throw Unopened(TroubleOf(error.code()), database, error.code().message(), error.what());
  }
  for (Database::Row& row : rows) {
    Records& owner = row.owner == kWorldOwner ? static_cast<Records&>(*this) : PlayerOf(row.owner);
    owner.Load(std::move(row.name), std::move(row.bytes));
  }
}

World::~World() = default;

int64_t World::Now() const { return Clock::UnixMillis() + clock_offset_.count(); }

// A count of 5 gives 1,000,006 and leaves 6 for the next.
int64_t World::NextId() { return kFirstId + Number("ids given")++; }

Ptr<Player> World::Find(int64_t id) {
  const auto found = players_.find(id);
  return found == players_.end() ? nullptr : found->second.get();
}

std::vector<Player*> World::Players() {
  std::vector<Player*> players;
  for (const auto& [id, player] : players_) players.push_back(player.get());
  return players;
}

Player& World::AddPlayer() { return PlayerOf(NextId()); }

// Unlike Find, it creates the player when there is none.
Player& World::PlayerOf(int64_t id) {
  std::unique_ptr<Player>& player = players_[id];
  if (!player) player = std::make_unique<Player>(*this, id);
  return *player;
}

void World::Involve(Player& player) {
  // The flag keeps a player from entering the list twice.
  if (!std::exchange(player.involved_, true)) involved_.push_back(&player);
}

void World::Transact(FunctionRef<void()> rule, Saving saving) {
  try {
    rule();
    // A change pushes a message, whose sender is then involved too.
    for (size_t i = 0; i < involved_.size(); ++i) involved_[i]->QueueHumanChanges();
    // Inside the try, so a failed save undoes the rule's changes as an exception from the rule
    // would.
    Save(saving);
  } catch (...) {
    Undo();
    throw;
  }
  // In the order of their ids, as the rules would meet them.
  std::vector<Player*> involved = std::exchange(involved_, {});
  std::ranges::sort(involved, {}, &Player::Id);
  for (Player* player : involved) {
    // The flag is cleared before anything is delivered, and the outbox is emptied before it is
    // walked, so messages that are queued meanwhile do not disturb this loop.
    player->involved_ = false;
    player->known_human_.reset();
    for (const Outgoing& message : std::exchange(player->outbox_, {})) {
      if (deliver) deliver(*player, message);
    }
  }
}

std::string World::Unsaved() const { return database_->Failure(); }

size_t World::Close(std::chrono::milliseconds patience) { return database_->Close(patience); }

void World::Save(Saving saving) {
  std::vector<Database::Row> rows;
  const auto collect = [&](int64_t owner, const Records& records) {
    records.ForEachChange([&](const std::string& name, std::string bytes) {
      rows.push_back({owner, name, std::move(bytes)});
    });
  };
  collect(kWorldOwner, *this);
  for (const Player* player : involved_) collect(player->Id(), *player);
  // A rule that changed nothing does not touch the database, so it succeeds even after a write has
  // failed.
  if (!rows.empty()) {
    // Once a write has failed, further changes are refused here instead of piling up in memory
    // only.
    if (std::string failure = database_->Failure(); !failure.empty()) {
      throw NotSaved(std::move(failure));
    }
    if (saving == Saving::kAtOnce) {
      try {
        database_->WriteAndWait(std::move(rows));
      } catch (const std::runtime_error& error) {
        throw NotSaved(error.what());
      }
    } else {
      // Does not report here how the write went; a failure shows in Failure(), which the next save
      // with changes looks at.
      database_->Write(std::move(rows));
    }
  }

  // Last, since everything above may throw, and Undo can then still roll back to the state before
  // the rule.
  Commit();
  for (Player* player : involved_) player->Commit();
}

// Restores the world and each involved player, and drops the unsent messages, which tell of
// changes that no longer hold. The list is emptied too, so the next transaction starts with nobody
// involved.
void World::Undo() {
  Rollback();
  for (Player* player : std::exchange(involved_, {})) {
    player->involved_ = false;
    player->Rollback();
    player->known_human_.reset();
    player->outbox_.clear();
  }
}

}  // namespace sandbox
