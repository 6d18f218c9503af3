// A client that has only its asset layer, and the sandbox's web services for it to update from.
#pragma once

#include <optional>

#include "assets/update/update_host.h"
#include "sandbox/server/http/update_service.h"
#include "tests/support/log_check.h"
#include "tests/support/temp_dir.h"

class UpdateFixture : public testing::Test {
 protected:
  // The package holds the notes "a" and "b" and the tables "A" and "B"; each reads "packaged".
  UpdateFixture();

  // A note is a text asset in a bundle of its own.
  static std::string NoteBundleName(const std::string& note);
  static std::string NoteBundle(const std::string& note, const std::string& text);
  void PublishNote(const std::string& note, const std::string& text);
  void PublishTable(const std::string& table, const std::string& text);
  // What the game now reads.
  static std::string Note(const std::string& note);
  static std::string Table(const std::string& table);

  // Ends the client that is running, whatever it is doing, and starts another on the same data.
  void Launch();
  // Launches, and plays until the update is complete or shows a dialog.
  void LaunchAndUpdate();
  void CheckVersion();
  void PressDialogButton();

  static void Step();
  // Throws when it never happens.
  static void PlayUntil(FunctionRef<bool()> condition);

  TempDir package;
  std::filesystem::path content = package.Path();
  sandbox::HttpServer server;
  std::optional<sandbox::UpdateService> service;

  bool complete = false;
  bool quit = false;
  std::optional<UpdateDialog> dialog;
  std::vector<std::string> steps;  // "16:1"
};
