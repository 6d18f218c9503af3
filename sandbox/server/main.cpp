// bannerhold-sandbox: the servers alone, for several clients.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>

#include "config/conf_fact.h"
#include "config/config_util.h"
#include "config/global_constants.h"
#include "engine/base/service.h"
#include "engine/system/app_folders.h"
#include "sandbox/server/sandbox.h"

namespace {

constexpr timespec kPollInterval = {.tv_sec = 0, .tv_nsec = 5'000'000};
// On a stop, how long changes that the disk refused are tried again before they are given up.
constexpr std::chrono::seconds kStopPatience{5};

// How many changes were lost on the way out.
size_t Serve(const sandbox::Options& options) {
  // Blocked before any thread starts, so that only the loop below sees them.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);

  ConfigUtil::SetSource(TablesInFolder(options.content));
  ConfFact::Register();
  sandbox::Sandbox servers(options);
  fmt::print("Game on port {}, chat on port {}, web at {}; accounts in {}\n", servers.Game().Port(),
             servers.Chat().Port(), servers.Http().Origin(), options.database.string());
  std::fflush(stdout);
  while (sigtimedwait(&stop, nullptr, &kPollInterval) < 0) servers.Poll();
  return servers.GetWorld().Close(kStopPatience);
}

}  // namespace

int main(int argc, char** argv) {
  sandbox::Options options{
      .content = Service<AppFolders>().Content(),
      .game_port = GlobalConstants::kDefaultGamePort,
      .chat_port = GlobalConstants::kDefaultChatPort,
      .http_port = GlobalConstants::kDefaultHttpPort,
  };
  CLI::App app(
      "Bannerhold's game, chat and web servers, on loopback. Ctrl-C stops them; the status is 1 "
      "when changes could not be saved.");
  app.option_defaults()->always_capture_default();
  const CLI::Range port(0, 65535);
  app.add_option("--game-port", options.game_port, "0 takes any free port")->check(port);
  app.add_option("--chat-port", options.chat_port)->check(port);
  app.add_option("--http-port", options.http_port)->check(port);
  app.add_option("--database", options.database, "The accounts; by default in the data folder");
  app.add_option("--content", options.content, "The packed content")->check(CLI::ExistingDirectory);
  app.add_flag("--first-tutorial", options.first_tutorial,
               "New accounts begin with the first tutorial");
  app.add_flag("--recommend-alliances", options.recommend_alliances,
               "Players without an alliance are offered a few when alliances open to them");
  app.add_flag("--chat-regulars", options.chat_regulars,
               "The world rooms of the chat open with a few lines of the ranked rivals");
  app.add_option("--language", options.language,
                 "Of new accounts: en or de; by default, that of their client");
  CLI11_PARSE(app, argc, argv);

  int status = EXIT_SUCCESS;
  try {
    if (options.database.empty()) options.database = Service<AppFolders>().Data() / "sandbox.db";
    // A stop that loses what players were answered is no success; the log says what and why.
    if (Serve(options) > 0) status = EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "bannerhold-sandbox: {}\n", error.what());
    status = EXIT_FAILURE;
  }
  ShutDownServices();
  return status;
}
