/*
 * Passes the clipboard, links and the screen saver to SDL when a real video driver runs, and
 * otherwise only records what was asked.
 */
#include "engine/system/desktop.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "engine/base/log.h"

namespace {

// SDL gives no driver name until its video part is started, which counts as no display.
bool HasDisplay() {
  const char* name = SDL_GetCurrentVideoDriver();
  return name && name != std::string_view("dummy") && name != std::string_view("offscreen");
}

}  // namespace

bool IsWebLink(std::string_view url) {
  // As unsigned, the bytes of UTF-8 letters are above 0x7F and pass; as signed characters they
  // would compare below the space.
  if (std::ranges::any_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7F; })) return false;
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (url.size() > scheme.size() &&
        SDL_strncasecmp(url.data(), scheme.data(), scheme.size()) == 0) {
      return url[scheme.size()] != '/';
    }
  }
  return false;
}

std::string Desktop::ClipboardText() const {
  if (!HasDisplay()) return clipboard_;
  // SDL allocates the text, and the caller must release it with SDL_free.
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Desktop::SetClipboardText(std::string text) {
  clipboard_ = std::move(text);
  if (HasDisplay()) SDL_SetClipboardText(clipboard_.c_str());
}

bool Desktop::OpenLink(const std::string& url) {
  if (!IsWebLink(url)) {
    LogError("Refused to open \"{0}\": it is not an http or https address", url);
    return false;
  }
  // The viewer comes before the display test, so it gets the link in a headless run too.
  if (link_viewer_) {
    opened_links_.push_back(url);
    link_viewer_(url);
    return true;
  }
  if (HasDisplay() && SDL_OpenURL(url.c_str()) != 0) {
    LogError("Cannot start the browser: {0}", SDL_GetError());
    return false;
  }
  opened_links_.push_back(url);
  return true;
}

void Desktop::SetKeepAwake(bool awake) {
  keeps_awake_ = awake;
  if (HasDisplay()) awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}
