// Checks and draws the packed content without starting the game.
#include <fmt/format.h>

#include "app/features.h"
#include "config/conf_fact.h"
#include "config/config_util.h"
#include "engine/base/service.h"
#include "engine/engine.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/layout/layout_group.h"
#include "engine/storage/files.h"
#include "engine/system/app_folders.h"
#include "engine/template/atlas.h"
#include "engine/template/template.h"
#include "engine/template/values.h"
#include "engine/text/label.h"
#include "tools/inspect/packed_content.h"
#include "tools/inspect/template_check.h"

namespace {

constexpr std::string_view kUsage = R"(Usage:
  inspect check [RECORD]         check the templates, except those that RECORD has seen pass
  inspect draw TEMPLATE OUT.png  draw a template, such as Theme/Sheet
  inspect atlas NAME OUT.png     draw the sprites of an atlas with their names
)";

// A record that does not exist yet counts as empty, so its first run builds every template.
// Without a record nothing is written.
bool Check(PackedContent& content, const std::string& record) {
  std::set<std::string> passed;
  const std::string text = FileExists(record) ? ReadFile(record) : "";
  for (const std::string_view digest : SplitList(text, "\n")) passed.emplace(digest);
  // `passed` now holds only this run's sound digests. Returning here leaves the old record as it
  // was, so after a failure the templates that are new to it are built again next time.
  if (!CheckTemplates(content, passed)) return false;
  if (!record.empty()) WriteFileAtomically(record, fmt::format("{}\n", fmt::join(passed, "\n")));
  return true;
}

Ref<Node> AddStretched(std::string name, Ref<Node> parent) {
  const Ref<Node> node = Node::Create(std::move(name), parent);
  node->SetPlacement(Placement::Stretched());
  return node;
}

Ref<Node> CreateStage() {
  const Ref<Node> stage = AddStretched("Stage", nullptr);
  stage->Add<Canvas>();
  stage->Add<Image>()->SetTint(Color::FromRgb(0x2A3140));
  return stage;
}

bool Shoot(const std::string& file) {
  // The step lies between building the nodes and saving the picture, so the engine has advanced
  // once with them in place.
  Service<Engine>().Step();
  return Service<Engine>().SaveScreenshot(file);
}

bool DrawTemplate(PackedContent& content, const std::string& path, const std::string& file) {
  // The tables and the "Key" facts are loaded before the template is instantiated. A template that
  // cannot be parsed or built ends the chain below, and no picture is saved.
  ConfigUtil::SetSource(TablesInFolder(Service<AppFolders>().Content()));
  ConfFact::Load("Key");
  const std::shared_ptr<Template> parsed = content.LoadTemplate(path);
  return parsed && parsed->Instantiate(CreateStage()) && Shoot(file);
}

bool DrawAtlas(PackedContent& content, const std::string& name, const std::string& file) {
  const std::shared_ptr<Atlas> atlas = content.FindAtlas(name);
  if (!atlas) throw std::invalid_argument("There is no atlas " + name);
  const Vec2 canvas = kReferenceCanvasSize;
  // Square cells in c columns over a canvas of W by H give about c * c * H / W places, hence the
  // root. The 4 spare places make up for the part row lost at the edge and keep `columns` above 0
  // for an empty atlas. On a canvas of 1600 by 900, 32 sprites give sqrt(36 * 1600 / 900) = 8
  // columns with a side of 200, and the 4 whole rows hold just 32.
  const float columns = std::ceil(std::sqrt((atlas->Sprites().size() + 4) * canvas.x / canvas.y));
  // Rounded down, so that a full row is never wider than the canvas.
  const float side = std::floor(canvas.x / columns);
  const Ref<Node> stage = CreateStage();
  stage->Add<Grid>()->SetCellSize({side, side});
  for (const std::shared_ptr<Sprite>& sprite : atlas->Sprites()) {
    const Ref<Node> cell = Node::Create(sprite->name, stage);
    const Ref<Image> image = AddStretched("Picture", cell)->Add<Image>();
    // The picture takes 0.8 of the cell both ways and so stays square; the caption gets the
    // remaining fifth of the height. With a side of 200 that is 160 by 160 and a strip of 40.
    image->GetNode().SetAnchors({0.1F, 0.2F}, {0.9F, 1});
    image->SetSprite(sprite);
    image->SetMode(Image::Mode::kSimple);
    image->SetKeepAspect(true);
    const Ref<Label> caption = AddStretched("Name", cell)->Add<Label>();
    caption->GetNode().SetAnchors({0, 0}, {1, 0.2F});
    caption->SetFontSize(side / 7);
    caption->SetText(sprite->name);
  }
  // Opened at the size from which the cells were computed.
  Service<Engine>().Open(
      {.width = static_cast<int>(canvas.x), .height = static_cast<int>(canvas.y)});
  return Shoot(file);
}

bool Run(const std::vector<std::string>& words) {
  // Comes before any template is built, since templates are checked against the registered
  // components.
  RegisterFeatures();
  PackedContent content(Service<AppFolders>().Content());
  const auto is = [&](std::string_view verb, size_t size) {
    // `size` counts the verb too. It is compared first, so `front` is never called on an empty
    // list.
    return words.size() == size && words.front() == verb;
  };
  if (is("check", 1)) return Check(content, "");
  if (is("check", 2)) return Check(content, words[1]);
  if (is("draw", 3)) return DrawTemplate(content, words[1], words[2]);
  if (is("atlas", 3)) return DrawAtlas(content, words[1], words[2]);
  fmt::print(stderr, "{}", kUsage);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  bool succeeded = false;
  try {
    succeeded = Run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
  }
  // Stands after the handler, so it runs on failure too, and by then the locals of `Run` are gone.
  ShutDownServices();
  return succeeded ? 0 : 1;
}
