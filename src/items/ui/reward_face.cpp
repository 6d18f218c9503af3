/*
 * Draws what the pictures of rewards share and decides what a tap on one opens. RewardFace binds
 * up to four image layers and paints them from a RewardLook, while the Show functions add slots
 * and stars around them. ExplainReward sends a tapped reward, by its kind, to a tip or to a window
 * about the unit. The record that the painting functions take is passed on to SetIcon with each
 * picture they set.
 */
#include "items/ui/reward_face.h"

#include "artifacts/params.h"
#include "assets/icons/icon_dictionaries.h"
#include "assets/record_unload_assets_table.h"
#include "config/tables/conf_game_resource.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_troops.h"
#include "config/tables/conf_ui_help.h"
#include "core/language_manager.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "heroes/params.h"
#include "items/model/req_base_data.h"
#include "script/hot_fix.h"
#include "troops/params.h"
#include "ui/framework/window_manager.h"

namespace {

constexpr Vec2 kTokenTipOffset{0.2F, 0.9F};
constexpr Vec2 kExpTipOffset{0, -0.7F};

void ExplainToken(int id, Vec2 position) {
  const auto resource = ConfGameResource::Get(id);
  // A resource without a row, or one whose tipsId leads to no help text, opens nothing at all.
  if (!resource) return;
  if (const auto help = ConfUiHelp::Get(resource->tipsId)) {
    TipManager::ShowCommonTip(Tr(help->title), Tr(help->content), position + kTokenTipOffset);
  }
}

void ExplainItem(const RewardEntry& reward, Vec2 position, const RewardTap& tap) {
  const auto item = std::make_shared<ItemData>();
  item->InitDataBySn(reward.id, reward.num);
  if (!item->ConfItem) return;
  // The record carries the item, so the serial number is passed as 0.
  TipManager::ShowItemTip(item, position + Vec2{0, tap.item_tip_y}, 0, false, tap.item_page);
}

void ExplainHero(int sn, bool fully_grown) {
  const auto row = ConfHero::Get(sn);
  if (!row) return;
  // The top level is the last entry of titleLv: {20, 40, 60} gives 60. An empty list must be
  // caught first, since back() on it is undefined, and it counts as level 1.
  const int top_level = row->titleLv.empty() ? 1 : row->titleLv.back();
  WindowManager::ShowWindow(
      WindowType::WINDOW_HEROINFO,
      fully_grown ? HeroInfoParam{HeroData::Preview(sn, top_level, row->maxTitle),
                                  OpenHeroInfoType::FromSummonNormal}
                  : HeroInfoParam{HeroData::Preview(sn), OpenHeroInfoType::FromBattleResult});
}

void ExplainTroop(int sn, bool fully_grown) {
  const auto row = ConfTroops::Get(sn);
  if (!row) return;
  WindowManager::ShowWindow(
      WindowType::Window_TroopInfo,
      fully_grown
          ? TroopInfoParam{TroopData::Preview(sn, row->maxLevel), OpenTroopInfoType::FromSummon}
          : TroopInfoParam{TroopData::Preview(sn), OpenTroopInfoType::FromBattleResult});
}

void ExplainArtifact(int sn) {
  const auto artifact = std::make_shared<ArtifactData>();
  artifact->SetArtifactDataBySn(sn, 0);
  if (!artifact->ConfArtifacts) return;
  WindowManager::ShowWindow(WindowType::Window_ArtifactInfo,
                            ArtifactInfoParam{ArtifactInfoType::AIT_One, artifact});
}

}  // namespace

void RewardFace::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields.Optional("Image_Bg", background);
  fields("Image_Icon", icon);
  fields.Optional("Image_Frame", frame);
  fields.Optional("Image_FrameSign", sign);
}

void RewardFace::Paint(const RewardLook& look, RecordUnloadAssetsTable* record) const {
  HOTFIX(this, look, record);
  const auto paint = [record](const Ref<Image>& image, const RewardLook::Layer& layer) {
    if (!image) return;
    // The node is switched both ways, so a picture can be painted again: a layer that the last
    // look hid comes back when the new look has it.
    image->GetNode().SetActive(!layer.name.empty());
    if (!layer.name.empty()) SetIcon(image, layer.type, layer.name, record);
  };
  paint(background, look.background);
  paint(icon, look.icon);
  paint(frame, look.frame);
  paint(sign, look.sign);
}

void ShowSlot(const Ref<Image>& slot, int type, int id, RecordUnloadAssetsTable* record) {
  if (!slot) return;
  const std::optional<RewardLook> look = RewardLook::Of(type, id);
  if (!look || look->element || look->background.name.empty()) return;
  SetIcon(slot, look->background.type, look->background.name, record);
}

void ShowSlot(const Ref<Image>& slot, const ReqBaseData& line, RecordUnloadAssetsTable* record) {
  // A line names its kind by IconType while looks go by RewardKind, so the two are matched here. A
  // line of another icon type leaves the slot untouched.
  if (line.IconType == IconType::Item)
    return ShowSlot(slot, RewardKind::kItem, line.ListID, record);
  if (line.IconType == IconType::Token) ShowSlot(slot, RewardKind::kToken, line.ListID, record);
}

void ShowHeroSlot(const Ref<Image>& slot, int hero, RecordUnloadAssetsTable* record) {
  if (!slot) return;
  const auto row = ConfHero::Get(hero);
  const RewardLook::Layer grade = SlotOfGrade(row ? row->star : 0);
  SetIcon(slot, grade.type, grade.name, record);
}

void ShowStars(const std::vector<Ref<Node>>& stars, int count) {
  // The index moves on once per star. With five stars and a count of 3, indices 0 to 2 are shown
  // and 3 and 4 hidden. A count above the number of stars shows them all, and zero or less shows
  // none.
  for (int index = 0; const Ref<Node>& star : stars) star->SetActive(index++ < count);
}

void ShowStarRow(const Ref<Node>& row, int count) {
  row->SetActive(count > 0);
  // Each child of the row is taken for a star, in order, so a child of another sort would use up
  // one of the count.
  ShowStars(row->Children(), count);
}

void ShowGrade(Node& picture, Ptr<const ConfItem> item, RecordUnloadAssetsTable* record) {
  const Ref<Image> slot = picture.Child<Image>("Slot");
  slot->GetNode().SetActive(static_cast<bool>(item));
  ShowStarRow(picture.Child("Rect_Stars"), item ? item->star : 0);
  // Without an item the slot was hidden above and keeps its old picture unseen.
  if (item) ShowSlot(slot, RewardKind::kItem, item->sn, record);
}

void ExplainReward(const RewardEntry& reward, Vec2 position, const RewardTap& tap) {
  // A kind that is not listed does nothing. The offsets in `tap` matter only to items and avatars,
  // and `fully_grown` only to heroes and troops; tokens and experience use the fixed offsets
  // above.
  switch (reward.type) {
    case RewardKind::kToken: return ExplainToken(reward.id, position);
    case RewardKind::kItem: return ExplainItem(reward, position, tap);
    case RewardKind::kHero: return ExplainHero(reward.id, tap.fully_grown);
    case RewardKind::kTroop: return ExplainTroop(reward.id, tap.fully_grown);
    case RewardKind::kArtifact: return ExplainArtifact(reward.id);
    case RewardKind::kAvatar:
      return TipManager::HeadItemTips(reward.id, position + Vec2{0, tap.avatar_tip_y});
    case RewardKind::kExp:
      return TipManager::ShowCommonTip(Tr("ui_tips_title_Experience"),
                                       Tr("ui_tips_content_Experience"), position + kExpTipOffset);
  }
}
