// The two folders the client lives in, Service<AppFolders>(). Set them before anything reads them.
#pragma once

#include <filesystem>

class AppFolders {
 public:
  AppFolders();

  // Writable and kept between runs; made on first use. By default "bannerhold" in XDG_DATA_HOME.
  const std::filesystem::path& Data() const;
  void SetData(const std::filesystem::path& folder);

  // The packaged, read-only content. By default "content" beside the program's own folder.
  const std::filesystem::path& Content() const { return content_; }
  void SetContent(const std::filesystem::path& folder);

 private:
  std::filesystem::path data_;
  std::filesystem::path content_;
};
