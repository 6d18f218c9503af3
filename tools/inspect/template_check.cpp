/*
 * Parses and instantiates each packed template that has no known digest, and collects the digests
 * of the sound ones.
 */
#include "tools/inspect/template_check.h"

#include <utility>

#include "engine/storage/md5.h"
#include "engine/template/template.h"
#include "tools/inspect/packed_content.h"

namespace {

bool IsSound(PackedContent& content, const PackedContent::TemplateFile& file) {
  const std::shared_ptr<Template> parsed = content.Parse(file);
  const Ref<Node> root = parsed ? parsed->InstantiateInactive() : nullptr;
  if (!root) return false;
  // Only the success of building matters, so the tree goes before the next template is built.
  root->Destroy();
  return true;
}

}  // namespace

bool CheckTemplates(PackedContent& content, std::set<std::string>& passed) {
  // Starting from an empty set drops the digests of templates that are no longer packed.
  const std::set<std::string> passed_before = std::exchange(passed, {});
  bool all_sound = true;
  for (const PackedContent::TemplateFile& file : content.Templates()) {
    std::string digest = Md5Hex(file.text);
    if (passed_before.contains(digest) || IsSound(content, file)) {
      passed.insert(std::move(digest));
    } else {
      all_sound = false;
    }
  }
  return all_sound;
}
