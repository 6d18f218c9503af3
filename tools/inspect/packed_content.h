// Reads templates and atlases straight from a packed folder, for tools and tests that run without
// the client's loaders.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Atlas;
class Template;

class PackedContent {
 public:
  // Throws StorageError when the folder holds no packed content.
  explicit PackedContent(const std::filesystem::path& folder);

  struct TemplateFile {
    std::string asset;  // "assets/gameassets/ui/theme/sheet.xml"
    std::string text;
  };
  std::vector<TemplateFile> Templates() const;

  // Null, with an error line, when it is broken.
  std::shared_ptr<Template> Parse(const TemplateFile& file);
  // By its path below content/templates, without extension.
  std::shared_ptr<Template> LoadTemplate(std::string_view path);
  // Null when there is none.
  std::shared_ptr<Atlas> FindAtlas(std::string_view name);

 private:
  std::filesystem::path bundle_folder_;
  std::vector<std::string> bundles_;
  std::map<std::string, std::shared_ptr<Atlas>> atlases_;
};
