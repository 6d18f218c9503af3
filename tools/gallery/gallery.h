// The list of everything that has a picture. A file entries/some_name.cpp adds to it by defining
//
//   void AddSomeNameEntries(Gallery& gallery) {
//     gallery.Window(WindowType::WINDOW_HEROLIST);
//     gallery.Window(WindowType::Window_HeroInfo, [](Driver& player) { player.Open(..., param); });
//   }
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "sandbox/server/rules/sample_names.h"
#include "tools/driver/driver.h"

struct GalleryEntry {
  using Steps = std::function<void(Driver&)>;
  enum class Kind { kWindow, kScreen, kOther };

  // For a further picture of the same window: "1201-empty".
  GalleryEntry& Variant(std::string_view suffix);
  // Runs once, before the first showing: the place to give the player things.
  GalleryEntry& Given(Steps steps);
  // The client is not launched beforehand: `show` does that. It is shown only once.
  GalleryEntry& BeforeLogin();
  // For what cannot be closed and shown again, such as the end of a session.
  GalleryEntry& Once();
  // Game time between the showing and the picture, for what fades out or builds up slowly.
  GalleryEntry& ShotAfter(double seconds);
  // Accepts the problems and the error lines that contain `text`.
  GalleryEntry& Allow(std::string text);

  std::string name;  // Of the picture: "1201", "screen-3", "toast".
  Kind kind = Kind::kOther;
  int id = 0;
  Steps show;
  Steps given = {};
  bool logged_in = true;
  bool repeatable = true;
  double shot_after = 1;
  std::vector<std::string> allowed = {};
};

// Words that a server or the script layer would send in the player's language, as the sample of
// a window shows them: in the language of the picture.
std::string InShownLanguage(const Driver& player, const char* english, const char* german);
// A name of the sample content in the language that the client shows now, as its world names it.
std::string SampleName(const sandbox::SampleText& name);

class Gallery {
 public:
  // With every file's entries.
  static Gallery Complete();

  // `show` starts at the home screen, and runs several times. By default it opens without data.
  GalleryEntry& Window(int id, GalleryEntry::Steps show = {});
  GalleryEntry& Screen(int id, GalleryEntry::Steps show = {});
  // A tip, a toast or anything else without an id.
  GalleryEntry& Other(std::string name, GalleryEntry::Steps show);
  // A template as it is, with no code behind it.
  GalleryEntry& Template(std::string name, std::string path);

  const std::deque<GalleryEntry>& Entries() const { return entries_; }

 private:
  std::deque<GalleryEntry> entries_;
};
