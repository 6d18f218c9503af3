/*
 * Fills a block of the info and upgrade windows with one row per stat. ShowStatRows clears the
 * block, picks a template by the stat's kind and its number of figures, and passes the stat's
 * contents to InitUI on the new row. The Describe methods tie names to the labels and images that
 * InitUI writes to, and a derived script calls its base's Describe to keep the shared ones. Icons
 * and templates go through the caller's record.
 */
#include "home/ui/windows/stat_rows.h"

#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "core/language_manager.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "script/hot_fix.h"

void TokenForNorMalBuildScript::InitUI(const BuildingStat& stat, RecordUnloadAssetsTable& record) {
  HOTFIX(this, stat, record);
  Text_Info->SetText(Tr(stat.caption_key));
  for (size_t i = 0; i < stat.figures.size(); ++i) {
    const auto& [icon, text] = stat.figures[i];
    // The checked at() throws on a third figure, as there are two slots. The plain row names slot
    // 0 alone, so a stat with two figures needs the Watchtower row.
    const Figure& figure = figures_.at(i);
    // With an empty icon name the image is hidden and SetIcon is skipped, while the number is
    // still set.
    figure.icon->GetNode().SetActive(!icon.empty());
    if (!icon.empty()) SetIcon(figure.icon, IconType::Token, icon, &record);
    figure.hourly_mark->SetActive(stat.per_hour);
    figure.number->SetText(text);
  }
}

void TokenForNorMalBuildScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Text_Info", Text_Info);
  fields("Image_Tok", figures_[0].icon);
  fields("Image_Surface", figures_[0].hourly_mark);
  fields("Text_Num", figures_[0].number);
}

void TokenForWatchtowerScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  TokenForNorMalBuildScript::Describe(fields);
  fields("Image_Tok1", figures_[1].icon);
  fields("Image_Surface1", figures_[1].hourly_mark);
  fields("Text_Num1", figures_[1].number);
}

void TokenForFurnaceBuild1::InitUI(std::string_view infoId, std::string_view numText) {
  HOTFIX(this, infoId, numText);
  Text_Info->SetText(Tr(infoId));
  Text_Num->SetText(numText);
}

void TokenForFurnaceBuild1::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Text_Info", Text_Info);
  fields("Text_Num", Text_Num);
}

void TokenForFurnaceBuild2::InitUI(std::string_view infoId, std::string_view numText,
                                   std::string_view spriteName, RecordUnloadAssetsTable& record) {
  HOTFIX(this, infoId, numText, spriteName, record);
  TokenForFurnaceBuild1::InitUI(infoId, numText);
  SetIcon(Image_Tok, IconType::Token, spriteName, &record);
}

void TokenForFurnaceBuild2::Describe(Fields& fields) {
  HOTFIX(this, fields);
  TokenForFurnaceBuild1::Describe(fields);
  fields("Image_Tok", Image_Tok);
}

void ShowStatRows(const Ref<Node>& block, std::span<const BuildingStat> stats,
                  HeldTemplates& templates, RecordUnloadAssetsTable& record) {
  block->DestroyChildren();
  block->SetActive(!stats.empty());
  for (const BuildingStat& stat : stats) {
    if (stat.is_furnace) {
      // A furnace stat must have a figure, or at() throws. One beyond the first is not shown.
      const auto& [icon, text] = stat.figures.at(0);
      if (icon.empty()) {
        templates.InstantiateUI("Window_Building/TokenForFurnaceBuild1", block, record)
            ->Require<TokenForFurnaceBuild1>()
            ->InitUI(stat.caption_key, text);
      } else {
        templates.InstantiateUI("Window_Building/TokenForFurnaceBuild2", block, record)
            ->Require<TokenForFurnaceBuild2>()
            ->InitUI(stat.caption_key, text, icon, record);
      }
      continue;
    }
    // Two figures take the Watchtower row, one or none the plain row. Both are reached through the
    // base type, whose InitUI fills either.
    const char* row = stat.figures.size() > 1 ? "Window_Building/TokenForWatchtower"
                                              : "Window_Building/TokenForNorMalBuild";
    templates.InstantiateUI(row, block, record)
        ->Require<TokenForNorMalBuildScript>()
        ->InitUI(stat, record);
  }
}
