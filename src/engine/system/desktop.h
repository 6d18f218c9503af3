// The clipboard and the browser, Service<Desktop>(). Without a real display neither leaves the
// process, so a headless run can read back what it copied and opened.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// An http or https address with a host, and without spaces or control characters.
bool IsWebLink(std::string_view url);

class Desktop {
 public:
  std::string ClipboardText() const;
  void SetClipboardText(std::string text);

  // Hands a web link to the browser, never through a shell, or to the viewer when there is one.
  // Anything else is refused and logged.
  bool OpenLink(const std::string& url);
  // For a platform that shows links itself and has no browser to start.
  void SetLinkViewer(std::function<void(const std::string&)> viewer) {
    link_viewer_ = std::move(viewer);
  }
  // Oldest first.
  const std::vector<std::string>& OpenedLinks() const { return opened_links_; }

  // Keeps the screen saver off; false leaves it to the system's setting.
  void SetKeepAwake(bool awake);
  bool KeepsAwake() const { return keeps_awake_; }

 private:
  bool keeps_awake_ = false;
  std::string clipboard_;
  std::vector<std::string> opened_links_;
  std::function<void(const std::string&)> link_viewer_;
};
