/*
 * Fills a row's scroll view with reward cells, one Add method per kind of reward. Each clones its
 * template through NewCell, looks the id up in the config tables, sets pictures, stars or count,
 * and hooks a tap that opens a tip or an info window. The small helpers find parts by child name,
 * so the templates have to keep those names. ClearCells empties the view before a row is filled
 * anew, and MarkOwn works apart from the cells.
 */
#include "battle/ui/box_reward_rows.h"

#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_game_resource.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_relation.h"
#include "config/tables/conf_troops.h"
#include "config/tables/conf_ui_help.h"
#include "core/language_manager.h"
#include "engine/controls/button.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "heroes/model/hero_data.h"
#include "heroes/params.h"
#include "items/model/item_data.h"
#include "items/model/reward.h"
#include "items/ui/reward_face.h"
#include "script/hot_fix.h"
#include "troops/model/troop_data.h"
#include "troops/params.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "util/num_helper.h"

namespace {

constexpr Vec2 kTokenTipShift{0.2F, 0.9F};
constexpr float kItemTipDrop = 0.4F;

// Stars are children named from 1, so a star of 3 shows Image_Star1 to Image_Star3 and hides the
// rest up to kStars. Every one of those children must exist in the template.
void ShowStars(const Ref<Node>& cell, int stars) {
  for (int i = 0; i < BoxRewardRow::kStars; ++i) {
    cell->Child("Image_Star" + std::to_string(i + 1))->SetActive(i < stars);
  }
}

void SetCount(const Ref<Node>& cell, int num) {
  cell->Child("Text_Num")
      ->Require<Label>()
      ->SetText(Tr("raids_rank_panel_desc_007", NumHelper::ToBoxNumberString(num)));
}

void OnTap(const Ref<Node>& cell, std::function<void()> action) {
  // The cell is passed along with the action as the listener's owner.
  cell->Child("GameButton_Bg")->Require<Button>()->on_click.Add(cell.Get(), std::move(action));
}

}  // namespace

void BoxRewardRow::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("box", box);
  fields("goldBg", goldBg);
  fields("boxBg", boxBg);
  fields("levelText", levelText);
  fields("tipText", tipText);
  fields("itemScrollView", itemScrollView);
  fields("TroopItem", TroopItem);
  fields("HeroItem", HeroItem);
  fields("MatetialItem", MatetialItem);
  fields("TokenItem", TokenItem);
  fields("animObj", animObj);
  fields("particleObj", particleObj);
}

void BoxRewardRow::ClearCells() {
  HOTFIX(this);
  // Items returned by earlier Add calls still refer to the cells destroyed here, so they should
  // not be used afterwards.
  itemScrollView->DestroyChildren();
}

Ref<Node> BoxRewardRow::NewCell(const Ref<Node>& cell_template) {
  HOTFIX_RETURN(this, cell_template);
  const Ref<Node> cell = cell_template->Clone(itemScrollView);
  // Switched on explicitly, so the template itself can stay inactive in the scene.
  cell->SetActive(true);
  return cell;
}

BoxRewardRow::TokenUIItem BoxRewardRow::AddToken(int id, int num) {
  HOTFIX_RETURN(this, id, num);
  TokenUIItem token{NewCell(TokenItem), id, num};
  const auto resource = ConfGameResource::Get(id);
  // An unknown id still returns an item with a cell, only hidden and without a tap action, so the
  // caller can use Go without a null check. The other Add methods do the same.
  if (!resource) {
    token.Go->SetActive(false);
    return token;
  }
  SetIcon(token.Go->Child("Image_Icon")->Require<Image>(), IconType::Token, resource->resIcon);
  SetCount(token.Go, num);
  const Ref<Node> cell = token.Go;
  const std::string help = resource->tipsId;
  OnTap(cell, [cell, help] {
    // A resource without help text has nothing to explain.
    const auto texts = ConfUiHelp::Get(help);
    if (!texts) return;
    // The position is read when the tap comes, not when the cell is made, so the tip follows a
    // cell that has been scrolled since.
    TipManager::ShowCommonTip(Tr(texts->title), Tr(texts->content),
                              cell->WorldPosition() + kTokenTipShift, 0.5F, false);
  });
  return token;
}

BoxRewardRow::HeroUIItem BoxRewardRow::AddHero(int id) {
  HOTFIX_RETURN(this, id);
  HeroUIItem hero{NewCell(HeroItem), id};
  const auto row = ConfHero::Get(id);
  if (!row) {
    hero.Go->SetActive(false);
    return hero;
  }
  SetIcon(hero.Go->Child("head/Image_Head")->Require<Image>(), IconType::HeroIcon, row->icon);
  // With no relation row the frame keeps the template's picture, and the rest of the cell is still
  // filled.
  if (const auto relation = ConfRelation::Get(row->relation)) {
    SetIcon(hero.Go->Child("Image_Relation")->Require<Image>(), IconType::HeroFrame,
            relation->cardFrameImage);
  }
  ShowStars(hero.Go, row->star);
  OnTap(hero.Go, [id] {
    WindowManager::ShowWindow(
        WindowType::WINDOW_HEROINFO,
        HeroInfoParam{.HeroData = HeroData::Preview(id, 1, 1, 0),
                      .OpenHeroInfoType = OpenHeroInfoType::FromBattleResult});
  });
  return hero;
}

BoxRewardRow::MatetialUIItem BoxRewardRow::AddMaterial(int id, int num) {
  HOTFIX_RETURN(this, id, num);
  MatetialUIItem material{NewCell(MatetialItem), id, num};
  const auto row = ConfItem::Get(id);
  if (!row) {
    material.Go->SetActive(false);
    return material;
  }
  ShowSlot(material.Go->Child("GameButton_Bg")->Require<Image>(), RewardKind::kItem, id);
  SetIcon(material.Go->Child("Image_Icon")->Require<Image>(), IconType::Item, row->icon);
  ShowStars(material.Go, row->star);
  SetCount(material.Go, num);
  const Ref<Node> cell = material.Go;
  // The item is built anew on each tap from the captured id and count, so the cell keeps no
  // ItemData. Its tip opens lower than the cell: at a world y of 2.0 it is placed at 1.6.
  OnTap(cell, [cell, id, num] {
    const auto item = std::make_shared<ItemData>();
    item->InitDataBySn(id, num);
    TipManager::ShowItemTip(item, cell->WorldPosition() - Vec2{0, kItemTipDrop}, 0, false,
                            PageTipType::Common);
  });
  return material;
}

BoxRewardRow::TroopUIItem BoxRewardRow::AddTroop(int id) {
  HOTFIX_RETURN(this, id);
  TroopUIItem troop{NewCell(TroopItem), id};
  const auto row = ConfTroops::Get(id);
  if (!row) {
    troop.Go->SetActive(false);
    return troop;
  }
  SetIcon(troop.Go->Child("Image_Icon")->Require<Image>(), IconType::TroopsIcon, row->card);
  ShowStars(troop.Go, row->star);
  // Only the id is captured, and the preview troop is made when the window opens.
  OnTap(troop.Go, [id] {
    WindowManager::ShowWindow(
        WindowType::Window_TroopInfo,
        TroopInfoParam{TroopData::Preview(id, 1), OpenTroopInfoType::FromBattleResult, 0});
  });
  return troop;
}

void BoxRewardRow::MarkOwn(bool own, bool hide_box) {
  HOTFIX(this, own, hide_box);
  goldBg->GetNode().SetActive(own);
  animObj->SetActive(own);
  // Without hide_box the box is left as it was, so one hidden by an earlier call stays hidden.
  // With it, own false brings the box back.
  if (hide_box) box->GetNode().SetActive(!own);
}
