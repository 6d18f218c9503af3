/*
 * Builds the alliance menu's titans tab, along with the pieces that other titan views reuse: the
 * body picture, the card, the drop, the top attacker rows and the harpoon bars. The tab reads the
 * list of slots again on every update, and Row turns a slot into one of two templates, a wait for
 * the next titan or a titan with its fight. Each row keeps its end time in seconds and recounts
 * about once a second against the player's timestamp. Pictures are noted in a table that the
 * caller passes in, and whoever owns the table has to unload it.
 */
#include "alliance/ui/titans_panel.h"

#include <algorithm>

#include "alliance/model/alliance_model.h"
#include "alliance/params.h"
#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_monster.h"
#include "config/tables/conf_relation.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/base/clock.h"
#include "engine/controls/slider.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "items/ui/reward_face.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"
#include "util/text_util.h"
#include "util/time_helper.h"

namespace {

// The limit is used in three places that must agree: the row count, the bound in TopAttackerRow
// and the test for the "more" button.
constexpr int kShownAttackers = 3;
constexpr float kTipPivot = 0.5F;

// Each recycle distance is 100 more than its create distance, so a row that has just been created
// is not at once due for recycling.
const VirtualList::Settings kListSettings{
    .recycle_before = 500, .create_before = 400, .recycle_after = 5600, .create_after = 5500};

// Divides before narrowing, because present-day milliseconds do not fit in 32 bits while the
// seconds do. Small negatives lose their sign, -1 becoming 0, so "negative means none" must be
// tested on the original value.
int Seconds(int64_t millis) { return static_cast<int>(millis / 1000); }

int Remaining(int end) { return end - PlayerInfoModel::Instance().CurrentTimestamp(); }

// A maximum of 0 gives a full bar rather than a division by zero.
float Share(int hp, int max) {
  return max > 0 ? static_cast<float>(hp) / static_cast<float>(max) : 1;
}

// Whether a second has passed since the last call that said so.
bool Ticked(float& since) {
  // The counter belongs to the caller, so every row ticks on its own. Two frames of 0.6 make one
  // tick, and the extra 0.2 is dropped.
  since += Clock::Delta();
  if (since < 1) return false;
  since = 0;
  return true;
}

}  // namespace

void ShowTitanBody(const Ref<Image>& image, int titanId, RecordUnloadAssetsTable& record) {
  const std::string model = TitanFacts::Model(titanId);
  // A titan without a model hides the image, so a reused one does not go on showing the previous
  // titan.
  image->GetNode().SetActive(!model.empty());
  if (!model.empty()) SetIcon(image, IconType::Alliance, "titan_" + model, &record);
}

void TitanCard::Show(int titanId, RecordUnloadAssetsTable& record) const {
  HOTFIX(this, titanId, record);
  const bool rare = TitanFacts::Type(titanId) == TitanType::Rare;
  // Every image of the card is optional: a layout names those it has and the null ones are
  // skipped.
  if (Ordinary) Ordinary->GetNode().SetActive(!rare);
  if (Rare) Rare->GetNode().SetActive(rare);
  if (RareFrame1) RareFrame1->GetNode().SetActive(rare);
  if (RareFrame2) RareFrame2->GetNode().SetActive(rare);
  const auto monster = TitanFacts::GetConfMonster(titanId);
  // The colour is found from titan to monster to relation. If either step finds nothing, the tints
  // stay as they were.
  if (const auto element = monster ? ConfRelation::Get(monster->relation) : nullptr) {
    Color colour = TextUtil::GetColorFromHtml(element->cardFrameColor);
    // The frame is tinted before the alpha is replaced below, so it takes the alpha of the parsed
    // colour and not that of the glow.
    if (RareFrame2) RareFrame2->SetTint(colour);
    // The glow keeps the strength that its template gives it.
    colour.a = Glow ? Glow->Alpha() : colour.a;
    if (Glow) Glow->SetTint(colour);
  }
  if (!Label) return;
  const std::string label = TitanFacts::LabelSprite(titanId);
  Label->GetNode().SetActive(!label.empty());
  if (!label.empty()) SetIcon(Label, IconType::BattleUIMatch, label, &record);
}

void ShowTitanDrop(const Ref<Node>& group, const Ref<Image>& slot, const Ref<Image>& icon,
                   const Ref<Node>& stars, int titanId, RecordUnloadAssetsTable& record) {
  // Only a rare titan shows its drop, but the rest is filled in either way.
  group->SetActive(TitanFacts::Type(titanId) == TitanType::Rare);
  const auto item = TitanFacts::DropConfItem(titanId);
  // Set before the early return, so that a titan without a drop item gets a star count of 0 and
  // not the last titan's stars.
  ShowStarRow(stars, item ? item->star : 0);
  if (!item) return;
  ShowSlot(slot, RewardKind::kItem, item->sn, &record);
  SetIcon(icon, IconType::Item, item->icon, &record);
}

Ref<Node> TopAttackerRow(VirtualList& list, const std::vector<AllianceTitanEvent>& totals,
                         int index) {
  // The bound is the smaller of the limit and the list: with 2 totals index 2 gives no row, and
  // with 5 totals index 3 gives none.
  if (index < 0 || index >= std::min<int>(kShownAttackers, std::ssize(totals))) return nullptr;
  const Ref<Node> row = list.NewRow("Item");
  row->Require<AllianceTitanDamageItemScript1>()->SetData(index, totals[index]);
  return row;
}

// ---- Harpoons

AllianceHarpoonHit::AllianceHarpoonHit(Ref<Node> group) : group_(std::move(group)) {
  // Uses group_ because the parameter has already been moved from. The subscription is tied to the
  // group's node while the handler calls into this object, so the object must exist for as long as
  // the group can be tapped.
  group_->Find("GameButton")->Require<GameButton>()->on_click.Add(Owner(&*group_), [this] {
    OnClick();
  });
}

void AllianceHarpoonHit::SetActive(bool active) {
  HOTFIX(this, active);
  group_->SetActive(active);
}

void AllianceHarpoonHit::SetPosY(float y) {
  HOTFIX(this, y);
  group_->SetLocalPosition({group_->LocalPosition().x, y});
}

// Thresholds are running totals, and each bar covers the stretch from the previous one to its own.
// With {10, 30, 60} and 20 hits the first bar is clamped to 1, the second is (20 - 10) / 20 = 0.5,
// and the third is clamped from below zero to 0.
std::array<float, 3> AllianceHarpoonHit::Progress(const std::vector<int>& thresholds, int hits) {
  HOTFIX_RETURN(nullptr, thresholds, hits);
  // Fewer than three thresholds give three empty bars, and any beyond the third are ignored.
  if (thresholds.size() <= 2) return {0, 0, 0};
  const auto part = [hits](int from, int to) {
    // A stage of no width is full once it is reached.
    if (to == from) return hits >= to ? 1.0F : 0.0F;
    return std::clamp(static_cast<float>(hits - from) / static_cast<float>(to - from), 0.0F, 1.0F);
  };
  return {part(0, thresholds[0]), part(thresholds[0], thresholds[1]),
          part(thresholds[1], thresholds[2])};
}

void AllianceHarpoonHit::SetData(std::vector<int> config, int hits, float x, float y) {
  HOTFIX(this, config, hits, x, y);
  // The argument is moved out here, so everything below has to read harpoonNumConfig.
  harpoonNumConfig = std::move(config);
  atkNum = hits;
  // Kept for OnClick, which adds them to the button's world position to place the tip.
  tipPosX = x;
  tipPosY = y;
  group_->Find("Title")->Require<Label>()->SetText(Tr("titan_harpoon_hit_number_txt", atkNum));
  const auto shares = Progress(harpoonNumConfig, atkNum);
  for (int stage = 0; stage < 3; ++stage) {
    const Ref<Node> bar = group_->Find(fmt::format("Progress{}", stage + 1));
    bar->Require<Slider>()->SetValue(shares[stage]);
    // The same size test as in Progress: a short configuration shows "0" beside an empty bar
    // instead of reading past its end.
    bar->Find("Text")->Require<Label>()->SetText(
        harpoonNumConfig.size() > 2 ? NumHelper::WholeNumber(harpoonNumConfig[stage]) : "0");
  }
}

void AllianceHarpoonHit::OnClick() {
  HOTFIX(this);
  // The tip's text quotes three thresholds, so without them a tap does nothing.
  if (harpoonNumConfig.size() <= 2) return;
  TipManager::ShowCommonTip(
      Tr("titan_harpoon_tips_title", atkNum),
      Tr("titan_harpoon_tips_desc", harpoonNumConfig[0], harpoonNumConfig[1], harpoonNumConfig[2]),
      group_->Find("GameButton")->WorldPosition() + Vec2{tipPosX, tipPosY}, kTipPivot, false);
}

// ---- Rows

void AllianceTitanDamageItemScript1::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Text_Name", Text_Name);
  fields("Text_Damage", Text_Damage);
}

void AllianceTitanDamageItemScript1::SetData(int index, const AllianceTitanEvent& total) {
  HOTFIX(this, index, total);
  // The index counts from 0 and the rank from 1, so index 0 is shown as "1.".
  Text_Name->SetText(FormatShown("{0}. {1}", index + 1, total.MemberName));
  Text_Damage->SetText(FormatShown("{0} ({1})", total.Damage, total.AttackCount));
}

void AllianceTitanItemScript1::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Rect_NotOpen", Rect_NotOpen);
  fields("Rect_Next", Rect_Next);
  fields("Text_Time", Text_Time);
}

void AllianceTitanItemScript1::SetData(int, AllianceTitanData::Slot slot) {
  HOTFIX(this, nullptr, slot);
  m_AllianceTitanInfo = std::move(slot);
  // The slot must not be null; Row filters out empty ones. It is read through the member because
  // the parameter has been moved from.
  m_EndTime = Seconds(m_AllianceTitanInfo->EndTime);
  // The sign is taken from the milliseconds, as Seconds could lose it. A negative end time also
  // leaves nothing to count, so SetEndTime hides the time.
  Rect_NotOpen->SetActive(m_AllianceTitanInfo->EndTime < 0);
  Rect_Next->SetActive(m_AllianceTitanInfo->EndTime >= 0);
  SetEndTime();
}

void AllianceTitanItemScript1::OnUpdate() {
  HOTFIX(this);
  if (Ticked(since_)) SetEndTime();
}

void AllianceTitanItemScript1::SetEndTime() {
  HOTFIX(this);
  const int left = Remaining(m_EndTime);
  Text_Time->GetNode().SetActive(left > 0);
  if (left > 0)
    Text_Time->SetText(ShownAfter(Tr("titan_next_arrive_txt"), TimeHelper::ToTimeText4(left)));
}

void AllianceTitanItemScript2::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Text_Name", Text_Name);
  fields("Rect_Rare", Rect_Rare);
  fields("Rect_Stars", Rect_Stars);
  fields("Slider_Hp", Slider_Hp);
  fields("Text_Hp", Text_Hp);
  fields("Image_Body", Image_Body);
  // These fill the card that UpdateView shows. RareFrame1 is not among them and stays null.
  fields("Image_Ordinary", card_.Ordinary);
  fields("Image_Rare", card_.Rare);
  fields("Image_IconEffect", card_.Glow);
  fields("Image_RareFrame2", card_.RareFrame2);
  fields("Image_IconLabel", card_.Label);
  fields("Text_State", Text_State);
  fields("Rect_DropItem", Rect_DropItem);
  fields("Image_DropItemIcon", Image_DropItemIcon);
  fields("Top", Top);
  fields("Text_NoAttackers", Text_NoAttackers);
  fields("GameButton_More", GameButton_More);
  fields("Rect_TimeLeft", Rect_TimeLeft);
  fields("Text_Time", Text_Time);
  fields("GameButton_Attack", GameButton_Attack);
  fields("Text_Attack", Text_Attack);
  fields("HarpoonHitGroup", HarpoonHitGroup);
}

void AllianceTitanItemScript2::OnCreate() {
  HOTFIX(this);
  allianceHarpoonHit = std::make_unique<AllianceHarpoonHit>(HarpoonHitGroup);
  // The callback reads m_AllianceTitanDamageList whenever the list asks for a row, so SetData has
  // to replace that vector before it sets the count.
  Top->Init(0, {this, [this](int index) {
                  return TopAttackerRow(*Top, m_AllianceTitanDamageList, index);
                }});
}

void AllianceTitanItemScript2::OnStart() {
  HOTFIX(this);
  // The handlers are attached once and look up the stored action at the moment of the tap. SetData
  // can thus give the row new actions without adding a second handler.
  GameButton_More->on_click.Add(this, [this] {
    if (m_OnMoreClick) m_OnMoreClick();
  });
  GameButton_Attack->on_click.Add(this, [this] {
    if (m_OnAttackClick) m_OnAttackClick();
  });
  // Grey without titan energy: a tap says so, and still opens the hunt to look at the titan.
  GameButton_Attack->onUnEnableClick().Add(this, [this] {
    TipManager::ShowErrorTip("titan_no_energy");
    if (m_OnAttackClick) m_OnAttackClick();
  });
}

void AllianceTitanItemScript2::OnUpdate() {
  HOTFIX(this);
  if (Ticked(since_)) SetEndTime();
}

void AllianceTitanItemScript2::SetData(int, AllianceTitanData& data, AllianceTitanData::Slot slot,
                                       Action onMore, Action onAttack) {
  HOTFIX(this, nullptr, data, slot, onMore, onAttack);
  // Only the address is kept, and UpdateView reads State through it, so the titan data must
  // outlive the row's use of it.
  m_AllianceTitanData = &data;
  m_AllianceTitanInfo = std::move(slot);
  m_OnMoreClick = std::move(onMore);
  m_OnAttackClick = std::move(onAttack);
  m_EndTime = Seconds(m_AllianceTitanInfo->EndTime);
  m_AllianceTitanDamageList = data.GetTopAllianceTitanDamageList();
  Top->SetCount(std::min<int>(kShownAttackers, std::ssize(m_AllianceTitanDamageList)));
  Top->Refresh();
  // The heading of the top attackers says so while there are none.
  Text_NoAttackers->SetActive(m_AllianceTitanDamageList.empty());
  // Comes after the assignments above because it reads the slot, the data pointer, the end time
  // and the damage list.
  UpdateView();
  const auto current = data.CurAllianceTitanInfo();
  // The harpoon counts come from the current titan, not from the row's slot. Requiring it here is
  // what makes the dereference below valid.
  const bool harpoons = AllianceModel::AllianceBossShowHarpoonHit() && current;
  allianceHarpoonHit->SetActive(harpoons);
  if (harpoons) {
    allianceHarpoonHit->SetData(current->HarpoonNumConfig, current->HarpoonAttackNum, 0, 1.5F);
  }
}

void AllianceTitanItemScript2::UpdateView() {
  HOTFIX(this);
  const AllianceTitanInfo& titan = *m_AllianceTitanInfo;
  Text_Name->SetText(titan.Name());
  Rect_Rare->SetActive(titan.Type() == TitanType::Rare);
  for (int star = 0; star < std::ssize(Rect_Stars); ++star) {
    Rect_Stars[star]->SetActive(star < titan.Star());
  }
  Slider_Hp->SetValue(Share(titan.CurHp, titan.MaxHp()));
  Text_Hp->SetText(FormatShown("{0}/{1}", NumHelper::WholeNumber(titan.CurHp),
                               NumHelper::WholeNumber(titan.MaxHp())));
  card_.Show(titan.Id, need_unload_);
  ShowTitanBody(Image_Body, titan.Id, need_unload_);
  ShowTitanDrop(Rect_DropItem, Rect_DropItem->Child<Image>("Frame"), Image_DropItemIcon,
                Rect_DropItem->Child("Stars"), titan.Id, need_unload_);
  // A titan that is over can still be looked at; in any other state it is attacked.
  const int state = m_AllianceTitanData->State;
  const bool over = state == kTitanDefeated || state == kTitanEscaped;
  Text_Attack->SetText(Tr(over ? "player_info_panel_btn_001" : "ui_tips_title_Attack"));
  // A titan that is over needs no energy to look at. With the fight still on, 0 energy greys the
  // button and sends taps to the handler for a disabled click.
  GameButton_Attack->SetButtonEnable(over || PlayerModel::Instance().BossEnergy() >= 1);
  Text_State->SetText(state == kTitanDefeated  ? Tr("titan_defeated_desc_001")
                      : state == kTitanEscaped ? Tr("titan_escaped_desc_001")
                                               : "");
  SetEndTime();
  // Three totals fit in the row, so the button appears from the fourth on.
  GameButton_More->GetNode().SetActive(m_AllianceTitanDamageList.size() > kShownAttackers);
}

void AllianceTitanItemScript2::SetEndTime() {
  HOTFIX(this);
  const int left = Remaining(m_EndTime);
  Rect_TimeLeft->SetActive(left > 0);
  Text_Time->GetNode().SetActive(left > 0);
  if (left > 0) Text_Time->SetText(TimeHelper::ToTimeText4(left));
}

// ---- The tab

void AllianceTitansScript::OnInit() {
  HOTFIX(this);
  Bind(list_, "Scroll View");
  // The list asks Row for a node instead of filling one fixed template, since the tab mixes two
  // kinds of row.
  list_->Init(0, Handle<Ref<Node>(int)>(&AllianceTitansScript::Row), kListSettings);
}

void AllianceTitansScript::OnOpen() {
  HOTFIX(this);
  // Either notification reads the list again and redraws the rows, including the energy check of
  // the attack button.
  Listen(ApplicationCMD::ALLIANCE_UPDATE, &AllianceTitansScript::UpdateData);
  Listen(ApplicationCMD::REFRESH_TOKEN, &AllianceTitansScript::UpdateData);
}

void AllianceTitansScript::UpdateData() {
  HOTFIX(this);
  // Replaced before the count is set, as Row looks its slot up in this list by index.
  m_AllianceTitanInfoList =
      AllianceModel::Instance().MyAllianceData().AllianceTitanData().GetAllianceTitanInfoList();
  list_->SetCount(static_cast<int>(m_AllianceTitanInfoList.size()), false);
  list_->Refresh();
}

Ref<Node> AllianceTitansScript::Row(int index) {
  HOTFIX_RETURN(this, index);
  if (index < 0 || index >= std::ssize(m_AllianceTitanInfoList)) return nullptr;
  const AllianceTitanData::Slot slot = m_AllianceTitanInfoList[index];
  // Both kinds of row dereference their slot unchecked, so an empty one must stop here.
  if (!slot) return nullptr;
  if (slot->Id < 1) {
    const Ref<Node> row = list_->NewRow("Item1");
    row->Require<AllianceTitanItemScript1>()->SetData(index, slot);
    return row;
  }
  // The handlers below copy the window id, the payload and the slot. They need neither the tab nor
  // the index, so a later change of the list cannot lead a tap to another titan.
  const int window = WindowId();
  // The windows opened from the tab bring the player back to it.
  const Payload data = AllianceMenuParam{AllianceMenuType::Titans};
  const Ref<Node> row = list_->NewRow("Item2");
  row->Require<AllianceTitanItemScript2>()->SetData(
      index, AllianceModel::Instance().MyAllianceData().AllianceTitanData(), slot,
      Handle([window, data] {
        WindowMemoryManager::ShowWindow(window, data, WindowType::Window_AllianceTitanDamageList,
                                        {});
      }),
      Handle([window, data, slot] {
        WindowMemoryManager::ShowWindow(window, data, WindowType::Window_AllianceTitanHunt, slot);
      }));
  return row;
}

void AllianceTitanItemScript2::OnDestroy() {
  HOTFIX(this);
  // Releases the card, body and drop pictures recorded over all the titans this row has shown.
  need_unload_.UnloadAll();
}

void AllianceTitansScript::OnUpdateView() {
  HOTFIX(this);
  // The same full reload as in OnData, so it makes no difference which of the two runs first.
  UpdateData();
}

void AllianceTitansScript::OnData() {
  HOTFIX(this);
  UpdateData();
}
