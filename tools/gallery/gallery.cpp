/*
 * Builds the list of gallery entries. Each adding method appends one entry and returns a reference
 * to it, so that chained calls such as Given or Once amend it in place. Nothing is shown here: the
 * steps are only stored, and run later with a Driver.
 */
#include "tools/gallery/gallery.h"

#include "assets/asset_resource_manager.h"
#include "core/player_facts.h"
#include "sandbox/server/rules/language.h"
#include "ui/framework/layer_manager.h"

// The build writes it, from the names of the files in entries/.
void AddAllEntries(Gallery& gallery);

std::string InShownLanguage(const Driver& player, const char* english, const char* german) {
  return sandbox::Written(player.Language(), {english, german});
}

// Any setting other than "German" gives the English name.
std::string SampleName(const sandbox::SampleText& name) {
  const bool german = PlayerFacts::Instance().language_setting() == "German";
  return sandbox::Written(german ? "de" : "en", name);
}

GalleryEntry& GalleryEntry::Variant(std::string_view suffix) {
  name.append("-").append(suffix);
  return *this;
}

GalleryEntry& GalleryEntry::Given(Steps steps) {
  given = std::move(steps);
  return *this;
}

GalleryEntry& GalleryEntry::BeforeLogin() {
  logged_in = false;
  return Once();
}

GalleryEntry& GalleryEntry::Once() {
  repeatable = false;
  return *this;
}

GalleryEntry& GalleryEntry::ShotAfter(double seconds) {
  shot_after = seconds;
  return *this;
}

// Exhibit drops every problem that contains this text anywhere, so a short text hides more than a
// long one.
GalleryEntry& GalleryEntry::Allow(std::string text) {
  allowed.push_back(std::move(text));
  return *this;
}

Gallery Gallery::Complete() {
  Gallery gallery;
  AddAllEntries(gallery);
  return gallery;
}

GalleryEntry& Gallery::Window(int id, GalleryEntry::Steps show) {
  // The id is captured by value because the steps run after this call has returned.
  if (!show) show = [id](Driver& player) { player.Open(id); };
  // A deque keeps references to its elements valid when more are appended at the end, so a held
  // entry survives later additions.
  return entries_.emplace_back(
      GalleryEntry{std::to_string(id), GalleryEntry::Kind::kWindow, id, std::move(show)});
}

GalleryEntry& Gallery::Screen(int id, GalleryEntry::Steps show) {
  if (!show) show = [id](Driver& player) { player.OpenScreen(id); };
  return entries_.emplace_back(GalleryEntry{"screen-" + std::to_string(id),
                                            GalleryEntry::Kind::kScreen, id, std::move(show)});
}

// The kind stays kOther, so Show waits for no window or screen, only for shot_after.
GalleryEntry& Gallery::Other(std::string name, GalleryEntry::Steps show) {
  return entries_.emplace_back(GalleryEntry{.name = std::move(name), .show = std::move(show)});
}

GalleryEntry& Gallery::Template(std::string name, std::string path) {
  const auto show = [path](Driver& player) {
    if (!InstantiateUI(path, LayerManager::GetLayerContainer(LayerType::TopLayer))) {
      player.Fail("there is no template " + path);
    }
  };
  return Other(std::move(name), show).Once();
}
