// The lines of figures in the info and upgrade windows.
#pragma once

#include <span>
#include <string_view>

#include "assets/asset_resource_manager.h"
#include "assets/record_unload_assets_table.h"
#include "engine/scene/node.h"
#include "home/model/building_stats.h"

class Image;
class Label;

// A caption and one figure, with or without an icon.
class TokenForNorMalBuildScript : public Component {
 public:
  void InitUI(const BuildingStat& stat, RecordUnloadAssetsTable& record);

  void Describe(Fields& fields) override;

 protected:
  struct Figure {
    Ref<Image> icon;
    Ref<Node> hourly_mark;
    Ref<Label> number;
  };

  Ref<Label> Text_Info;
  std::array<Figure, 2> figures_;
};

// The same with a second figure.
class TokenForWatchtowerScript final : public TokenForNorMalBuildScript {
 public:
  void Describe(Fields& fields) override;
};

// A caption and a number: the furnace's teams and the level of its mines.
class TokenForFurnaceBuild1 : public Component {
 public:
  void InitUI(std::string_view infoId, std::string_view numText);

  void Describe(Fields& fields) override;

 private:
  Ref<Label> Text_Info;
  Ref<Label> Text_Num;
};

// The same beside a token's icon: the furnace's store of ore.
class TokenForFurnaceBuild2 final : public TokenForFurnaceBuild1 {
 public:
  void InitUI(std::string_view infoId, std::string_view numText, std::string_view spriteName,
              RecordUnloadAssetsTable& record);

  void Describe(Fields& fields) override;

 private:
  Ref<Image> Image_Tok;
};

// Replaces the block's children with a row for each stat. Without any, the block is hidden. The
// rows' templates are loaded through `templates` and recorded in `record`.
void ShowStatRows(const Ref<Node>& block, std::span<const BuildingStat> stats,
                  HeldTemplates& templates, RecordUnloadAssetsTable& record);
