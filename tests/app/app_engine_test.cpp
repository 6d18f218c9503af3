/*
 * Plays a running game through the fixture's player and checks what the engine does around it: the
 * order of work within a tick, leaving by the back button, pausing, quitting, the chat's
 * reconnection and a restart. A test acts through the player, a notification or the Engine
 * service, then reads the outcome from recorded callbacks, counted saves or a connection's phase.
 */
#include "app/app_engine.h"

#include "app/app_manager.h"
#include "config/tables/conf_client_setting.h"
#include "core/application_cmd.h"
#include "core/client_data.h"
#include "core/notification_manager.h"
#include "core/timer_manager.h"
#include "engine/engine.h"
#include "net/link.h"
#include "net/msg_handler.h"
#include "net/net_manager.h"
#include "player/model/player_model.h"
#include "protocol/session.pb.h"
#include "tests/support/played_game.h"
#include "ui/framework/ui_window.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/dialogs/dialogs.h"

namespace {

using testing::ElementsAre;

bool IsConnected(ConnectionManager& connection) {
  return connection.TcpClient().GetTraffic().phase == Traffic::Phase::kOpen;
}

// Stays registered while it lives, so a test declares it before the pause or quit whose saves it
// counts. The destructor takes the reference back before the object goes.
class CountedStore final : public IStoreable {
 public:
  CountedStore() { AppManager::AddStoreable(*this, false); }
  ~CountedStore() { AppManager::RemoveStoreable(*this); }

  const std::string& Path() const override { return path_; }
  void Load(const StoredData&) override {}
  void Save(StoredData&) override { ++saves; }

  int saves = 0;

 private:
  std::string path_ = "counted";
};

class App : public PlayedGame {
 protected:
  static Engine& engine() { return Service<Engine>(); }

  Scope test;
};

TEST_F(App, ATickDeliversEventsThenClocksThenMessages) {
  std::vector<std::string> order;
  const auto note = [&](const char* what) {
    return Action(test, [&, what] { order.push_back(what); });
  };
  // The three are registered in the reverse of the order expected below, so the result cannot come
  // from the order of registration.
  MsgHandler::Reg(msg::SCSessionId::_msgid(), {test, note("message")});
  player.Server().Push(msg::SCSessionId());
  TimerManager::Add("test", 0.001F, 0, 1, 1)->OnComplete.Add(note("clock"));
  Listen("Test", note("event"));
  Notify("Test");

  player.Step();
  EXPECT_THAT(order, ElementsAre("event", "clock", "message"));
}

TEST_F(App, BackClosesTheWindowThenWarnsThenQuits) {
  ShowNotice("Title", "Text");
  player.Settle();
  player.Back();
  EXPECT_FALSE(player.SeesText("Title"));
  EXPECT_FALSE(player.SeesText("Press back again"));

  player.Back();
  EXPECT_TRUE(player.SeesText("Press back again"));
  // The wait lets the first warning lapse, so the next back only warns again and the one after it
  // quits.
  player.Wait(AppEngine::kQuitSeconds);
  player.Back();
  EXPECT_FALSE(engine().IsQuitting());
  player.Back();
  EXPECT_TRUE(engine().IsQuitting());
}

TEST_F(App, APauseSavesAndMutesAndAResumeUndoesIt) {
  const CountedStore store;
  std::vector<bool> mutes;
  ClientData::Instance().SetMusicMuteEvent.Add(test, [&](bool mute) { mutes.push_back(mute); });

  engine().SetPaused(true);
  EXPECT_EQ(store.saves, 1);
  EXPECT_EQ(engine().FrameRate(), 1);

  engine().SetPaused(false);
  EXPECT_EQ(engine().FrameRate(), 60);
  EXPECT_THAT(mutes, ElementsAre(true, false));
}

TEST_F(App, QuittingSavesOnceAndClosesTheConnections) {
  const CountedStore store;
  engine().Quit("the test is over");
  player.Step();
  // A second quit signal after the save must not write the stores again.
  engine().on_quit.Emit();
  EXPECT_EQ(store.saves, 1);
  EXPECT_FALSE(IsConnected(NetManager::Instance()));
  EXPECT_FALSE(IsConnected(NewChatNetManager::Instance()));
}

TEST_F(App, TheChatReconnectsOnceAfterTheLastRequestUnlessCancelled) {
  const double delay = std::stod(ConfClientSetting::Get("RECONNECT_CHAT_SERVER")->value);
  NewChatNetManager& chat = NewChatNetManager::Instance();
  int requests = 0;
  Listen(ApplicationCMD::START_CONNECT_CHAT_SERVER, {test, [&] { ++requests; }});
  const auto lose_the_chat = [&] {
    requests = 0;
    player.Server().Chat().Cut();
    player.WaitUntil([&] { return requests > 0; });
  };

  lose_the_chat();
  // With a delay of 10 seconds, the first request comes at about 0 and the second at 6. At 12 the
  // first alone would have connected, but only 6 have passed since the second; at 18 it is 12, so
  // the chat is back.
  player.Wait(0.6 * delay);
  Notify(ApplicationCMD::START_CONNECT_CHAT_SERVER);
  player.Wait(0.6 * delay);
  EXPECT_FALSE(IsConnected(chat));
  player.Wait(0.6 * delay);
  EXPECT_TRUE(IsConnected(chat));

  lose_the_chat();
  player.Wait(0.6 * delay);
  Notify(ApplicationCMD::CANCEL_CONNECT_CHAT_SERVER_INVOKE);
  player.Wait(3 * delay);
  EXPECT_FALSE(IsConnected(chat));
}

TEST_F(App, ARestartFindsTheSamePlayer) {
  const int64_t id = PlayerModel::Instance().ID();
  // Without this, two missing ids of 0 would pass as the same player.
  ASSERT_NE(id, 0);
  player.Restart();
  EXPECT_EQ(PlayerModel::Instance().ID(), id);
}

}  // namespace
