/*
 * Shows the celebration of a new level by comparing two rows of ConfHuman, that of the level just
 * left and that of the level reached. OnData picks both rows, and the Show methods that OnOpen
 * calls read them, so OnData must have run first. ShowRises displays the values that grew and
 * hands them to Pop, which staggers their animation. Both the next button and the back action end
 * in Continue, which closes the window and then runs the caller's follow-up action.
 */
#include "player/ui/profile/level_up_window.h"

#include "alliance/model/alliance_model.h"
#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_human.h"
#include "config/tables/conf_item.h"
#include "core/event_helper.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "core/sound_manager.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "home/model/watchtower_model.h"
#include "items/ui/reward_face.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "shop/model/gift_chain_model.h"
#include "ui/widgets/animation/u_tweens.h"
#include "util/engine_util.h"
#include "util/num_helper.h"
#include "util/text_util.h"

namespace {

using Self = Window_PlayerLevelUpScript;

constexpr int kFanfare = 2024;
constexpr float kSecondsBetweenPops = 0.25F;
constexpr char kRisenColour[] = "#ADFF31";

}  // namespace

void Self::OnInit() {
  HOTFIX(this);
  Bind(Text_Level, "Image_Bg/Text_Level");
  Bind(Rect_WorldEnergy, "Rect_Change/Rect_WorldEnergy");
  Bind(Rect_HeroBag, "Rect_Change/Rect_HeroBag");
  Bind(Rect_TeamCost, "Rect_Change/Rect_TeamCost");
  // Image_Icon, Text_Old, Text_New and Text_Nums recur in several rows, so each path names its row
  // too.
  Bind(Image_Energy, "Rect_WorldEnergy/Image_Icon");
  Bind(Image_HeroBag, "Rect_HeroBag/Image_Icon");
  Bind(Image_TeamCost, "Rect_TeamCost/Image_Icon");
  Bind(Text_Old1, "Rect_WorldEnergy/Text_Old");
  Bind(Text_New1, "Rect_WorldEnergy/Text_New");
  Bind(Text_Old2, "Rect_HeroBag/Text_Old");
  Bind(Text_New2, "Rect_HeroBag/Text_New");
  Bind(Text_Old3, "Rect_TeamCost/Text_Old");
  Bind(Text_New3, "Rect_TeamCost/Text_New");
  Bind(Image_Pve, "Rect_Energy/Image_Pve");
  Bind(Image_Pvp, "Rect_Energy/Image_Pvp");
  Bind(Image_Allianceboss, "Rect_Energy/Image_Allianceboss");
  Bind(Image_Icon1, "Rect_Award1/Image_Icon");
  Bind(Text_Nums1, "Rect_Award1/Text_Nums");
  Bind(Image_Icon2, "Rect_Award2/Image_Icon");
  Bind(Text_Nums2, "Rect_Award2/Text_Nums");
  OnClick("GameButton_Next", &Self::Continue);
}

void Self::OnData() {
  HOTFIX(this);
  SoundManager::Instance().PlaySound(kFanfare);
  const int level = PlayerModel::Instance().Level();
  // Rows are fetched by level: on reaching level 8, row 7 is the old one and row 8 the new one.
  oldConfHuman = ConfHuman::Get(level - 1);
  newConfHuman = ConfHuman::Get(level);
}

void Self::OnOpen() {
  HOTFIX(this);
  Text_Level->SetText(Tr("player_level_up_dexc_001", PlayerModel::Instance().Level()));
  ShowIcons();
  ShowRises();
  ShowGifts();
  // The alliance boss icon needs a league and the PvP icon a valid watchtower, while the PvE icon
  // is shown to everyone.
  Image_Allianceboss->GetNode().SetActive(AllianceModel::Instance().HasLeague());
  Image_Pvp->GetNode().SetActive(WatchtowerModel::Instance().WatchtowerValid());
  Image_Pve->GetNode().SetActive(true);
}

void Self::OnClose() {
  HOTFIX(this);
  // The gift package queue is checked as the celebration closes, not while it is still on screen.
  CustomizedGiftPackageMessageQueue::Instance().CheckMessageQueue();
  Dispose();
}

void Self::ShowIcons() {
  HOTFIX(this);
  const auto show = [this](const Ref<Image>& image, IconType type, std::string_view name) {
    SetIcon(image, type, name, &NeedUnload());
  };
  show(Image_Energy, IconType::Token, "icon_token_pve");
  show(Image_Pve, IconType::Token, "icon_token_pve");
  show(Image_Pvp, IconType::Token, "icon_token_pvp");
  show(Image_Allianceboss, IconType::Token, "icon_token_alliance_boss");
  show(Image_HeroBag, IconType::Shop, "icon_shop_hero_bag");
  show(Image_TeamCost, IconType::Shop, "icon_team_cost");
  show(Image_Icon1, IconType::Shop, "icon_resource_gem_001");
  // The second award is whatever item the old row names, so its icon and grade come from the item
  // table, unlike the fixed icons above.
  const Ptr<const ConfItem> item = ConfItem::Get(oldConfHuman->sendTokenId);
  show(Image_Icon2, IconType::Item, item->icon);
  ShowGrade(*Image_Icon2->GetNode().Parent(), item, &NeedUnload());
}

void Self::ShowRises() {
  HOTFIX(this);
  // The capacity counts the bought expansions at both levels.
  const int roster = PlayerModel::Instance().MaxHeroBagNum();
  // The old capacity is worked back from the present one. If Maxherocap goes from 100 to 110 and
  // the roster now holds 130, the row reads 120 to 130, with the 20 bought places in both numbers.
  const int roster_rise = newConfHuman->Maxherocap - oldConfHuman->Maxherocap;
  struct Rise {
    const Ref<Node>& row;
    const Ref<Label>& before;
    const Ref<Label>& now;
    int old_value;
    int new_value;
  };
  const Rise rises[] = {
      {Rect_WorldEnergy, Text_Old1, Text_New1, oldConfHuman->pveEnergy, newConfHuman->pveEnergy},
      {Rect_HeroBag, Text_Old2, Text_New2, roster - roster_rise, roster},
      {Rect_TeamCost, Text_Old3, Text_New3, oldConfHuman->teamCost, newConfHuman->teamCost},
  };
  int index = 0;
  for (const Rise& rise : rises) {
    rise.before->SetText(NumHelper::WholeNumber(rise.old_value));
    rise.now->SetText(NumHelper::WholeNumber(rise.new_value));
    // Colour and scale go back to plain first, so a value looks ordinary until its pop.
    rise.now->SetTint(kWhite);
    rise.now->GetNode().SetScale(1);
    const bool rose = rise.new_value > rise.old_value;
    rise.row->SetActive(rose);
    // The index advances only for rows that rose, so hidden rows leave no gap: if the first and
    // third rose, they pop after 0.25 and 0.5 seconds.
    if (rose) Pop(rise.now, ++index);
  }
}

// The values that rose pop in one after another.
void Self::Pop(const Ref<Label>& value, int index) {
  HOTFIX(this, value, index);
  const float delay = kSecondsBetweenPops * static_cast<float>(index);
  for (const Ref<UTweenScale>& tween : value->GetNode().GetAllInChildren<UTweenScale>()) {
    // The delay is set afresh from extraDelay, not added to m_delay, so repeated calls do not pile
    // up. Each tween keeps its own offset within the pop.
    tween->m_delay = delay + tween->extraDelay;
  }
  EngineUtil::SetTimeOut(
      delay, Handle([value] { value->SetTint(TextUtil::GetColorFromHtml(kRisenColour)); }));
}

// What the level just left promised.
void Self::ShowGifts() {
  HOTFIX(this);
  Text_Nums1->SetText(FormatShown("x {0}", oldConfHuman->sendGem));
  Text_Nums2->SetText(FormatShown("x {0}", oldConfHuman->sendTokenNum));
}

void Self::Continue() {
  HOTFIX(this);
  // The action is copied out before Close, so it does not depend on the window's data once closing
  // has begun.
  const Action next = DataOrDefault<Param>().DoNext;
  Close();
  EventHelper::Do(next);
}

void Window_PlayerLevelUpScript::OnBack() {
  HOTFIX(this);
  Continue();
}
