#include "summon/ui/box_get_reward_window.h"

#include "core/event_helper.h"
#include "core/language_manager.h"
#include "core/sound_manager.h"
#include "engine/text/label.h"
#include "items/model/reward.h"
#include "script/hot_fix.h"
#include "shop/model/shop_model.h"
#include "summon/model/summon_model.h"
#include "ui/widgets/buttons/press_feedback.h"

namespace {

std::string Title(const RewardBoxParam& box) {
  using enum FromType;
  switch (box.FromType) {
    // A package bought is titled by its name.
    case FROM_GIFT: return box.TitleText.empty() ? Tr("common_rewards_title_txt") : box.TitleText;
    case FROM_TAROT: return Tr("common_rewards_title_txt");
    case FROM_DIAMOND_GIFT_BAG:
    case FROM_ALLIANCEWAR:
    case FROM_INFINITE_TOWER: return box.TitleText;
    case FROM_REWARD_VIDEO:
    case FROM_REWARD_VIDEO_WATCH_TOWER: return Tr("video_panel_title_001");
    case FROM_SevenDaily: return Tr("signIn7_14");
    case FROM_USE_CODE_GIFT: return Tr("gift_num_title1");
    case FROM_ALCHEMY_LAB: return Tr("alchemy_trans_desc_26");
    case FROM_HERO_DISPATCH: return Tr(box.TitleText);
    case FROM_CHAMPION_SHIP: return Tr("Ranking_list_Reward_title");
    // A chapter task's reward is titled as a chapter task's, the chapter's own as the chapter's:
    // the summon reward title names the summons' bonus box.
    case FROM_CHAPTER_MISSION:
      return box.TitleText.empty() ? Tr("chapter_task_reward_title") : box.TitleText;
    default:
      if (SummonModel::Instance().CurSummonType == SummonTypeEnum::Zuvevuv_S3)
        return Tr("bonus_ascension_material_chest_txt");
      return Tr("summon_reward_title_001");
  }
}

std::string Subtitle(const RewardBoxParam& box) {
  using enum FromType;
  switch (box.FromType) {
    case FROM_ALLIANCEWAR:
    case FROM_INFINITE_TOWER: return box.SubTitleText;
    case FROM_REWARD_VIDEO_WATCH_TOWER: return Tr("ad_key9");
    case FROM_USE_CODE_GIFT: return Tr("gift_num_des1");
    case FROM_HERO_DISPATCH: return Tr(box.SubTitleText);
    default: return Tr("get_reward_panel_desc_001");
  }
}

}  // namespace

void Window_SummonBoxGetReward::OnInit() {
  HOTFIX(this);
  BindStrip();
  OnClick("Rect_Top/GameButton_Close", &Window_SummonBoxGetReward::OnClickButtonOk);
  OnClick("GameButton_Ok", &Window_SummonBoxGetReward::OnClickButtonOk);
}

void Window_SummonBoxGetReward::OnOpen() {
  HOTFIX(this);
  if (!Data().If<Param>()) return Close();
  const Param& box = DataAs<Param>();
  SoundManager::Instance().PlaySound(kOpenSound);
  Child<Label>("Text_Title")->SetText(Title(box));
  // A reward of which nothing was paid is not called the player's, and shows no empty strip: the
  // note says in the strip's place what became of it.
  const bool nothing = !box.NoteText.empty() && RewardsOf(box.DDropInfo).empty();
  Child<Label>("Rect_Top/Text")->SetText(nothing ? std::string() : Subtitle(box));
  Child("Rect_Rewards")->SetActive(!nothing);
  const Ref<Label> empty = Child<Label>("Well/Text_Empty");
  empty->SetText(nothing ? box.NoteText : std::string());
  empty->GetNode().SetActive(nothing);
  const Ref<Label> note = Child<Label>("Text_Note");
  note->SetText(nothing ? std::string() : box.NoteText);
  note->GetNode().SetActive(!nothing && !box.NoteText.empty());
  Reveal(box.DDropInfo);
  if (box.FromType == FromType::FROM_DIAMOND_GIFT_BAG) {
    OnClickButtonEffectBg();
    rewardScript->ScrollToStart();
  }
}

void Window_SummonBoxGetReward::OnClickButtonOk() {
  HOTFIX(this);
  SoundManager::Instance().PlaySound(kCloseSound);
  EventHelper::Do(Action(DataAs<Param>().Ok));
  Close();
}

// The back key closes the box and runs nothing of its opener's, but a chapter task's reward is
// dismissed by it as by OK: what follows it, the new chapter or a level reached, comes then.
void Window_SummonBoxGetReward::OnBack() {
  HOTFIX(this);
  if (Data().If<Param>() && DataAs<Param>().FromType == FromType::FROM_CHAPTER_MISSION) {
    OnClickButtonOk();
  }
}

void Window_SummonBoxGetReward::OnClose() {
  HOTFIX(this);
  // Before the next box, which may be this window again.
  Dispose();
  ShopModel::Instance().ShowNextResultAfter(Id());
  Notify(ApplicationCMD::REFRESH_SUMMON_BUTTON);
}
