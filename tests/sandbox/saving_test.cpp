// What the sandbox does when its disk fills up: nothing that was answered is lost, nothing later is
// saved without it, and what cannot be saved is turned away with a word to the player.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "net/message_handler.h"
#include "net/net_manager.h"
#include "protocol/guide.pb.h"
#include "protocol/system.pb.h"
#include "sandbox/server/database.h"
#include "sandbox/server/player.h"
#include "sandbox/server/world.h"
#include "tests/net/net_fixture.h"
#include "tests/sandbox/full_disk.h"
#include "tests/support/log_check.h"
#include "tests/support/temp_dir.h"

namespace sandbox {
namespace {

struct Notices : IMessageHandler {
  void Register() override { On<msg::SCInformMsg>(); }
};

class FullDisk : public NetFixture {
 protected:
  // No test here needs the chat, whose link may still reach for a port of a server gone and meet
  // whatever took it since: what it says of that is let be.
  FullDisk() {
    FillDisk(false);
    AllowErrors("NewChatNetManager");
  }
  // Before the server goes, which saves what it still holds.
  ~FullDisk() override { FillDisk(false); }

  void Start() {
    server.emplace(options);
    ASSERT_TRUE(LogIn());
  }

  // A new server takes new ports, and the chat, left to call the old one, could meet whatever
  // took its port since: it is let go first, as no test here needs it.
  void RestartServer() {
    NewChatNetManager::Instance().Dispose();
    server.reset();
    server.emplace(options);
  }

  // The database notices on a thread of its own.
  void WaitForUnsaved(bool unsaved) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (; std::chrono::steady_clock::now() < end; Frame()) {
      if (server->GetWorld().Unsaved().empty() != unsaved) return;
    }
    FAIL() << "the database did not notice";
  }

  // What the login changed is in the file once a change that waits for it is.
  void SaveTheLogin() {
    server->GetWorld().Transact([&] { server->GetWorld().Number("logins seen") += 1; },
                                World::Saving::kAtOnce);
  }

  const TempDir folder;
  const Options options{.database = folder.Path() / "world.db"};
};

TEST_F(FullDisk, TurnsAwayChangesUntilWhatWasAnsweredIsSavedAndKeepsTheirOrder) {
  Start();
  ExpectError("cannot be saved");
  FillDisk(true);
  server->Edit([](Player& player) { player.Number("gems bought") = 500; });
  WaitForUnsaved(true);
  EXPECT_THROW(server->Edit([](Player& player) { player.Number("visits") = 1; }), NotSaved);
  server->Edit([](Player& player) { EXPECT_EQ(player.Number("visits"), 0); });

  Notices notices;
  notices.Register();
  Play(0.5);  // What the player was told when the save failed.
  received.clear();
  msg::CSSaveClientSet change;
  change.setSettings("{}");
  Net::Send(change, false);
  Play(0.5);
  const auto told = Received<msg::SCInformMsg>();
  ASSERT_EQ(told.size(), 1);
  EXPECT_EQ(told[0].getTitle(), "Cannot save");
  EXPECT_TRUE(Received<msg::SCSaveClientSet>().empty());

  FillDisk(false);
  WaitForUnsaved(false);
  server->Edit([](Player& player) { player.Number("visits") = 2; });
  RestartServer();
  ASSERT_TRUE(LogIn());
  server->Edit([](Player& player) {
    EXPECT_EQ(player.Number("gems bought"), 500);
    EXPECT_EQ(player.Number("visits"), 2);
  });
}

// The change that waits for the disk was answered already, and the player may make no other
// before the server stops: they are told when the save fails, once until it succeeds, and so is
// one who logs in meanwhile.
TEST_F(FullDisk, TellsThePlayerAtOnceThatAChangeWaitsToBeSaved) {
  Start();
  SaveTheLogin();
  ExpectError("cannot be saved");
  Notices notices;
  notices.Register();
  for (const int gems : {500, 800}) {
    received.clear();
    FillDisk(true);
    server->Edit([&](Player& player) { player.Number("gems bought") = gems; });
    WaitForUnsaved(true);
    Play(0.5);
    const auto told = Received<msg::SCInformMsg>();
    ASSERT_EQ(told.size(), 1) << "at " << gems << " gems";
    EXPECT_EQ(told[0].getTitle(), "Cannot save");
    FillDisk(false);
    WaitForUnsaved(false);
    Play(0.5);
    EXPECT_EQ(Received<msg::SCInformMsg>().size(), 1) << "nothing more once it is saved";
  }

  // A change that came while the player was away.
  RestartClient();
  Notices again;
  again.Register();
  Play(0.5);
  FillDisk(true);
  server->GetWorld().Transact([&] { server->GetWorld().Number("world changes") += 1; });
  WaitForUnsaved(true);
  received.clear();
  ASSERT_TRUE(LogIn());
  Play(0.5);
  EXPECT_EQ(Received<msg::SCInformMsg>().size(), 1);
}

// The account could not be kept, so the login is refused, and the client is told why.
TEST_F(FullDisk, ANewAccountThatCannotBeSavedIsRefusedWithTheReason) {
  Start();
  ExpectError("cannot be saved");
  FillDisk(true);
  server->Edit([](Player& player) { player.Number("gems bought") = 500; });
  WaitForUnsaved(true);

  EXPECT_FALSE(LogIn("bea"));
  const auto refused = Received<msg::SCLoginResult>();
  ASSERT_EQ(refused.size(), 1);
  EXPECT_LT(refused[0].getResultCode(), 0);
  EXPECT_THAT(refused[0].getResultReason(),
              testing::StartsWith("The server cannot save anything right now"));
  // A wrong password is no matter of the disk.
  EXPECT_FALSE(LogIn("ada", "wrong"));
  EXPECT_EQ(Received<msg::SCLoginResult>().at(0).getResultReason(), "");
  EXPECT_TRUE(LogIn("ada")) << "an account that is kept already";
}

TEST_F(FullDisk, PaysOnlyForWhatIsInTheFile) {
  Start();
  Player& player = *server->GetWorld().Find(player_id);
  // What the login changed is written first.
  server->GetWorld().Transact([&] { player.Number("visits") = 1; }, World::Saving::kAtOnce);
  FillDisk(true);
  EXPECT_THROW(server->GetWorld().Transact([&] { player.Number("gems bought") = 500; },
                                           World::Saving::kAtOnce),
               NotSaved);
  EXPECT_TRUE(server->GetWorld().Unsaved().empty()) << "nothing answered waits for the disk";
  FillDisk(false);
  server->GetWorld().Transact([&] { player.Number("gems bought") += 300; }, World::Saving::kAtOnce);
  RestartServer();
  ASSERT_TRUE(LogIn());
  server->Edit([](Player& player) { EXPECT_EQ(player.Number("gems bought"), 300); });
}

// A stop that cannot save what players were answered says so, and may wait for room a while.
TEST_F(FullDisk, AStopCountsTheChangesItCouldNotSave) {
  Start();
  SaveTheLogin();
  ExpectError("cannot be saved");
  ExpectError("not saved, and lost");
  FillDisk(true);
  server->Edit([](Player& player) { player.Number("gems bought") = 500; });
  WaitForUnsaved(true);
  // The client's own requests may have changed a record or two in the same batch.
  EXPECT_GE(server->GetWorld().Close(std::chrono::milliseconds(0)), 1);
  FillDisk(false);
  RestartServer();
  ASSERT_TRUE(LogIn());
  server->Edit([](Player& player) { EXPECT_EQ(player.Number("gems bought"), 0); });
}

TEST_F(FullDisk, AStopKeepsTryingForAWhileAndLosesNothingWhenRoomIsMade) {
  Start();
  SaveTheLogin();
  ExpectError("cannot be saved");
  FillDisk(true);
  server->Edit([](Player& player) { player.Number("gems bought") = 500; });
  WaitForUnsaved(true);
  std::jthread room([] {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    FillDisk(false);
  });
  EXPECT_EQ(server->GetWorld().Close(std::chrono::seconds(10)), 0);
  EXPECT_THROW(server->Edit([](Player& player) { player.Number("visits") = 1; }),
               std::runtime_error)
      << "a closed world takes no more changes";
  RestartServer();
  ASSERT_TRUE(LogIn());
  server->Edit([](Player& player) {
    EXPECT_EQ(player.Number("gems bought"), 500);
    EXPECT_EQ(player.Number("visits"), 0);
  });
}

// The log of changes not yet copied into the file is kept short, so that a small disk holds the
// accounts for long: a thousand changes of a few pages each leave it far below the library's 4 MB.
TEST(Saving, TheLogOfChangesStaysSmall) {
  const TempDir folder;
  const std::filesystem::path log = folder.Path() / "world.db-wal";
  Database database(folder.Path() / "world.db");
  uintmax_t largest = 0;
  for (int change = 0; change < 1000; ++change) {
    database.WriteAndWait({{1, fmt::format("record {}", change % 10), std::string(8000, 'x')}});
    largest = std::max(largest, std::filesystem::file_size(log));
  }
  EXPECT_LT(largest, 512 * 1024);
}

}  // namespace
}  // namespace sandbox
