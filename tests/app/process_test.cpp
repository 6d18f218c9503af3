// The program itself, in a process of its own, ended as a desktop or a phone ends it.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "engine/storage/bundle.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "hotupdate/script_bundle.h"
#include "protocol/mines.pb.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"
#include "tests/support/temp_dir.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr char kHomeShown[] = "The home city is on screen";
constexpr auto kLongestStart = 90s;

// The servers are this test's sandbox, which nothing polls unless the test does. They read the
// tables that the client in this process would otherwise have loaded.
class GameProcess : public UnstartedGame {
 protected:
  GameProcess() { LoadSampleTables(); }
  ~GameProcess() override {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      Wait(Clock::now() + 10s);
    }
  }

  // Against this test's servers, with a data folder of its own; what it writes goes to the log.
  void Start() {
    sandbox::Sandbox& servers = player.Server();
    const std::string settings = folder_ / "servers.json";
    WriteFileAtomically(settings, fmt::format(R"({{"GameConfig": {{"TestPattern": true}},
        "Port": {}, "ChatPort": {}, "HttpServer": "{}"}})",
                                              servers.Game().Port(), servers.Chat().Port(),
                                              servers.Http().Origin()));
    const std::string program =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bannerhold";
    const std::string data = folder_ / "data";
    const std::string log = Log();
    std::vector<const char*> args = {program.c_str(), "--config",   settings.c_str(),
                                     "--data-dir",    data.c_str(), nullptr};
    posix_spawn_file_actions_t output;
    posix_spawn_file_actions_init(&output);
    posix_spawn_file_actions_addopen(&output, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&output, STDOUT_FILENO, STDERR_FILENO);
    const int failed = posix_spawn(&pid_, program.c_str(), &output, nullptr,
                                   const_cast<char**>(args.data()), environ);
    posix_spawn_file_actions_destroy(&output);
    ASSERT_EQ(failed, 0) << program;
  }

  // Serves the program until its log shows `text`.
  void AwaitLine(std::string_view text) {
    const Clock::time_point limit = Clock::now() + kLongestStart;
    while (!Logged(text)) {
      ASSERT_LT(Clock::now(), limit) << "no \"" << text << "\" in:\n" << ReadFile(Log());
      ASSERT_FALSE(Wait(Clock::now() + 10ms)) << "it ended early:\n" << ReadFile(Log());
    }
  }

  // Serves the program until it ends, or the time is up. True when it ended.
  bool Wait(Clock::time_point until) {
    do {
      player.Server().Poll();
      if (pid_ > 0 && waitpid(pid_, &status_, WNOHANG) == pid_) pid_ = 0;
      if (pid_ == 0) return true;
      std::this_thread::sleep_for(5ms);
    } while (Clock::now() < until);
    return false;
  }

  // Only while it runs: a pid of 0 would be this test's own process group.
  void Signal(int signal) const {
    ASSERT_GT(pid_, 0) << "it has ended already";
    ASSERT_EQ(::kill(pid_, signal), 0);
  }

  // After a SIGTERM: the program must have closed as it does when the player closes it.
  void ExpectACleanEnd() const {
    EXPECT_TRUE(WIFEXITED(status_) && WEXITSTATUS(status_) == 0) << ReadFile(Log());
    for (const char* fault : {"runtime error", "Sanitizer", "terminate called"}) {
      EXPECT_FALSE(Logged(fault)) << ReadFile(Log());
    }
  }

  bool EndedBy(int signal) const { return WIFSIGNALED(status_) && WTERMSIG(status_) == signal; }
  bool Logged(std::string_view text) const {
    return FileExists(Log()) && ReadFile(Log()).find(text) != std::string::npos;
  }
  std::string Log() const { return folder_ / "game.log"; }
  int SavedInt(const std::string& key) const {
    return Preferences(folder_ / "data" / "preferences.json").GetInt(key);
  }

 private:
  TempDir folder_;
  pid_t pid_ = 0;
  int status_ = 0;
};

TEST_F(GameProcess, ASettingSurvivesAKillASecondAfterItChanged) {
  Start();
  AwaitLine(kHomeShown);
  constexpr char kKey[] = "HasGetRewardVideo";  // Set by this message, whatever it says.
  ASSERT_EQ(SavedInt(kKey), 0);
  msg::SCWatchVideoComplete message;
  message.setResult(false);
  player.Server().Push(message);
  AwaitLine("OnSCWatchVideoComplete");  // Written just after the setting changed.
  ASSERT_FALSE(Wait(Clock::now() + 1s));
  Signal(SIGKILL);
  ASSERT_TRUE(Wait(Clock::now() + 10s));
  EXPECT_TRUE(EndedBy(SIGKILL));
  EXPECT_EQ(SavedInt(kKey), 1);
}

TEST_F(GameProcess, TermEndsTheGameCleanly) {
  Start();
  AwaitLine(kHomeShown);
  Signal(SIGTERM);
  ASSERT_TRUE(Wait(Clock::now() + 10s)) << "it went on after SIGTERM";
  ExpectACleanEnd();
}

// The script searches for ever, inside the string library, from its first call.
TEST_F(GameProcess, TermEndsTheGameAlsoWhileAScriptRunsPastItsBudget) {
  BundleEntries sources = ReadScriptSources();
  sources["main.lua"] += R"(
    local init = hot.hotApp.Init
    function hot.hotApp.Init()
      print('searching')
      while true do ('a'):rep(60):find('.-.-.-.-.-.-.-.-b') end
      init()
    end)";
  player.Server().Updates().PublishBundle(ScriptBundleName(), PackBundle(sources));
  Start();
  AwaitLine("searching");
  Signal(SIGTERM);
  ASSERT_TRUE(Wait(Clock::now() + 15s)) << "it went on after SIGTERM";
  ExpectACleanEnd();
  EXPECT_TRUE(Logged("set aside")) << ReadFile(Log());
}

}  // namespace
