/*
 * Binds and fills two kinds of reward cell, one for a hero and one for an item, and answers their
 * taps. Init must run first: it finds the child nodes and hooks up the tap. SetData then looks up
 * the table row, writes the images and the count, and keeps the row for the tap handler, which
 * opens the hero window or the item tip from it. The item cell also records the sprites it uses
 * and releases them when it is disabled or destroyed.
 */
#include "shop/gifts/train_gift_cells.h"

#include <algorithm>
#include <memory>

#include "assets/icons/icon_dictionaries.h"
#include "common/icon_util.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_relation.h"
#include "core/shown_numbers.h"
#include "engine/base/format.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "heroes/params.h"
#include "items/model/item_data.h"
#include "items/ui/reward_face.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

constexpr int kStars = 5;
constexpr float kTipBelow = 0.4F;
// The count beside a cell: a pale "x", a space, and the number.
constexpr const char* kCount = "<color=#A1CAEC>x</color> {0}";

}  // namespace

// ---- A hero

void TrainGiftHeroItem::Init() {
  HOTFIX(this);
  GetNode().SetActive(true);
  // The exchange returns the old flag, so the first run goes on and later runs stop here; a second
  // pass would add the tap handler again.
  if (std::exchange(bound_, true)) return;
  Node& node = GetNode();
  Image_Bg = node.Child<Image>("Image");
  Image_HeadItemIcon = node.Child<Image>("Image_Head");
  Image_HeadItemRelation = node.Child<Image>("Image_Relation");
  Text_Num = node.Child<Label>("Text_Num");
  Rect_Stars.clear();
  for (int i = 1; i <= kStars; ++i)
    Rect_Stars.push_back(node.Child(Format("StarContent/Image_Star{0}", i)));
  node.Child<GameButton>("Image_Head")->onEnableClick().Add(taps_, [this] { OnItemClick(); });
}

void TrainGiftHeroItem::SetData(int id, int num) {
  HOTFIX(this, id, num);
  const auto hero = ConfHero::Get(id);
  // An unknown id leaves the whole cell, its kept row included, as the last good call set it.
  if (!hero) return;
  confHero = hero;
  SetIcon(Image_Bg, IconType::HeroFrame, Format("Ui_common_avatarBg_0{0}", hero->relation));
  IconUtil::SetHeroIcon(Image_HeadItemIcon, hero->icon);
  if (const auto relation = ConfRelation::Get(hero->relation))
    SetIcon(Image_HeadItemRelation, IconType::HeroFrame, relation->cardFrameImage);
  Text_Num->SetText(FormatShown(kCount, num));
  // Star 3 shows the images at 0, 1 and 2 and hides those at 3 and 4.
  for (int i = 0; i < std::ssize(Rect_Stars); ++i) Rect_Stars[i]->SetActive(i < hero->star);
}

// The hero as it grows to be: the level cap of its last rank, and that rank.
void TrainGiftHeroItem::OnItemClick() {
  HOTFIX(this);
  if (!confHero) return;
  auto hero = std::make_shared<HeroData>();
  // An empty list has no last element to read, so level 1 is used instead.
  const int level = confHero->titleLv.empty() ? 1 : confHero->titleLv.back();
  hero->InitDataBySn(confHero->sn, level, confHero->maxTitle, 0);
  WindowManager::ShowWindow(
      WindowType::WINDOW_HEROINFO,
      HeroInfoParam{.HeroData = hero, .OpenHeroInfoType = OpenHeroInfoType::FromSummonNormal});
}

// ---- An item

void TrainGiftPropItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields.Optional("Image_Icon", Image_Icon);
  fields.Optional("Text_Num", Text_Num);
}

void TrainGiftPropItem::Init() {
  HOTFIX(this);
  GetNode().SetActive(true);
  // Describe may have filled these fields already; the lookup by name serves only those still
  // empty.
  if (!Image_Icon) Image_Icon = GetNode().Child<Image>("Image_Icon");
  if (!Text_Num) Text_Num = GetNode().Child<Label>("Text_Num");
  if (std::exchange(bound_, true)) return;
  Image_Icon->GetNode().Require<GameButton>()->onEnableClick().Add(taps_,
                                                                   [this] { OnItemClick(); });
}

void TrainGiftPropItem::SetData(int id, int num) {
  HOTFIX(this, id, num);
  number = num;
  // Unlike the hero cell, an unknown id clears the kept row: the slot is hidden and taps do
  // nothing, yet the count is still written.
  confItem = ConfItem::Get(id);
  if (confItem) {
    SetIcon(Image_Icon, IconType::Item, confItem->icon);
    _needUnload.AddUnloadSprite(IconType::Item);
  }
  // The slot is optional, and a cell without that node skips this step.
  if (const Ref<Node> slot = GetNode().FindPath("Image_Slot")) {
    slot->SetActive(confItem != nullptr);
    if (confItem) ShowSlot(slot->Require<Image>(), RewardKind::kItem, id, &_needUnload);
  }
  Text_Num->SetText(FormatShown(kCount, num));
}

void TrainGiftPropItem::OnItemClick() {
  HOTFIX(this);
  if (!confItem) return;
  auto item = std::make_shared<ItemData>();
  item->InitDataBySn(confItem->sn, number);
  const Vec2 at = GetNode().WorldPosition();
  TipManager::ShowItemTip(item, {at.x, at.y - kTipBelow});
}

void TrainGiftPropItem::OnDisable() {
  HOTFIX(this);
  _needUnload.UnloadAll();
}

void TrainGiftPropItem::OnDestroy() {
  HOTFIX(this);
  _needUnload.UnloadAll();
}
