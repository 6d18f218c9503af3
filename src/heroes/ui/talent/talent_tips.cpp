/*
 * Fills and places two tips. For a node, OnOpen picks one of three layouts (learned, open to
 * learning, locked), builds the panel's height from the text, a constant of that layout and the
 * room SetCondition reports as unused, and hands it to SetPos. The buttons then work on the grid,
 * tree and hero stored by OnOpen: they check the requirements again before they send, offer an
 * exchange or refuse. The item tip fills one cell per item, keeps its cells between openings and
 * is placed once they are filled.
 */
#include "heroes/ui/talent/talent_tips.h"

#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_class.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_talent.h"
#include "config/tables/conf_talent_grid.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/base/format.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen.h"
#include "engine/layout/layout.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "heroes/model/talent_model.h"
#include "heroes/params.h"
#include "heroes/ui/talent/talent_tree.h"
#include "heroes/ui/talent/talent_window.h"
#include "home/model/exchange.h"
#include "home/model/home_model.h"
#include "home/params.h"
#include "hotupdate/script.h"
#include "items/model/item_model.h"
#include "player/model/player_model.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "ui/widgets/tips/common_tips.h"
#include "util/num_helper.h"

namespace {

constexpr char kMet[] = "<color=#ADFF31>{0}</color>";
constexpr char kShort[] = "<color=#F65356>{0}</color>";
constexpr char kGreyed[] = "<color=#808080>{0}</color>";
constexpr char kOrbsMet[] = "<color=#ADFF31>X{0}</color>";
constexpr char kOrbsShort[] = "<color=#F65356>X{0}</color>";
// With the orb button shown, the learn button and the requirements both move up by 179, so the
// distance between them stays 64.
constexpr float kLearnY = 86;
constexpr float kRequiredY = 150;
constexpr float kLearnWithOrbsY = 265;
constexpr float kRequiredWithOrbsY = 329;
constexpr float kLockedRequiredY = 37;
// What SetCondition returns is the unused room of three condition lines at 50 each: 150 with none,
// 100 with one, 0 with all three.
constexpr float kNoRankLines = 150;
constexpr float kWithRankLine = 100;

// Grey wins over both other colours, so a locked node does not show which costs are met.
std::string Coloured(bool grey, bool enough, const std::string& text) {
  return Format(grey ? kGreyed : enough ? kMet : kShort, text);
}

void PlaceAbove(Node& node, float y) { node.SetPosition({node.Position().x, y}); }

// A tip over a node at the side would reach past the edge of the screen.
void KeepOnScreen(Node& panel) {
  // Half of the width left over is how far the centre may move: a panel 600 wide on a screen of
  // 1080 may stand 240 to either side. A panel wider than the screen gets a reach of 0 and is
  // centred; a negative reach would hand std::clamp its bounds in the wrong order.
  const float reach = std::max(0.0F, (ScreenSize().x - panel.Size().x) / 2);
  panel.SetPosition({std::clamp(panel.Position().x, -reach, reach), panel.Position().y});
}

}  // namespace

// --- The node's tip ---

void TalentInfoTipsScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Text_Title", titleText);
  fields("Text_Desc", descText);
  fields("Rect_Required", requiredTf);
  fields("Text_RequiredTitle", requiredTitleText);
  fields("Text_ConditionTitle", conditionTitleText);
  fields("Text_ConditionNum", conditionNumText);
  fields("Rect_Costs/Food/Text", foodText);
  fields("Rect_Costs/Iron/Text", ironText);
  fields("Rect_Costs/Item/Text", itemText);
  fields("Rect_Costs/Food/Icon", foodIcon);
  fields("Rect_Costs/Iron/Icon", ironIcon);
  fields("Rect_Costs/Item/Icon", itemIcon);
  fields("GameButton_Learn", learnBtn);
  fields("GameButton_LearnByOrb", GameButton_LearnByOrb);
  fields("Text_OrbNum", Text_OrbNum);
  fields("Text_OrbTip", Text_OrbTip);
}

void TalentInfoTipsScript::OnCreate() {
  HOTFIX(this);
  // Lit and grey taps run the same handlers, so these must check the requirements again and cannot
  // rely on the button's state.
  learnBtn->on_click.Add({this, &TalentInfoTipsScript::ClickLearn});
  GameButton_LearnByOrb->on_click.Add({this, &TalentInfoTipsScript::ClickLearnByOrb});
  // Grey, they still say what is missing.
  learnBtn->onUnEnableClick().Add({this, &TalentInfoTipsScript::ClickLearn});
  GameButton_LearnByOrb->onUnEnableClick().Add({this, &TalentInfoTipsScript::ClickLearnByOrb});
}

void TalentInfoTipsScript::OnOpen(Vec2 pos, const ConfTalentGrid& grid,
                                  std::shared_ptr<TalentTreeLogic> logic, bool isActive,
                                  bool mutexIsActive, bool preIsActive) {
  HOTFIX(this, pos, grid, logic, isActive, mutexIsActive, preIsActive);
  // The tip can be opened on another node without a close in between. The old node must be
  // deselected here, while talentGridSn and talentTreeLogic still name it.
  if (talentTreeLogic) talentTreeLogic->SelectTalentItem(talentGridSn, false);
  confTalentGrid = ConfTalentGrid::Get(grid.sn);
  talentTreeLogic = std::move(logic);
  // An unlearned node needs a tree with a hero, since the branches for it dereference heroData.
  heroData = talentTreeLogic ? talentTreeLogic->Hero() : nullptr;
  talentGridSn = grid.sn;
  if (const auto talent = ConfTalent::Get(grid.relatedTalentId)) {
    titleText->SetText(Tr(talent->name));
    descText->SetText(Tr(talent->description));
  }
  Node& panel = GetNode();
  const float width = panel.Size().x;
  // Measured after the new text is set, as the panel's height is built on it.
  const float text = descText->PreferredHeight();
  float height = 0;
  if (isActive) {
    requiredTf->SetActive(false);
    learnBtn->GetNode().SetActive(false);
    GameButton_LearnByOrb->GetNode().SetActive(false);
    Text_OrbTip->SetActive(false);
    height = text + ActiveHeight;
  } else if (preIsActive && !mutexIsActive) {
    learnBtn->GetNode().SetActive(true);
    requiredTf->SetActive(true);
    const bool orbs = ApplicationModel::Instance().HeroTalentByItemSwitch();
    PlaceAbove(learnBtn->GetNode(), orbs ? kLearnWithOrbsY : kLearnY);
    PlaceAbove(*requiredTf, orbs ? kRequiredWithOrbsY : kRequiredY);
    GameButton_LearnByOrb->GetNode().SetActive(orbs);
    Text_OrbTip->SetActive(orbs);
    // Lit where a tap learns the node or offers what it lacks; grey where it could only refuse.
    const TalentShortfall price = FirstTalentShortfall(*heroData, grid, false);
    learnBtn->SetButtonEnable(price == TalentShortfall::kNone ||
                              price == TalentShortfall::kResources);
    if (orbs) {
      const ItemPtr orb = Window_Talent::FindOrbItem();
      const bool enough = orb && orb->Num >= grid.talentPoint;
      Text_OrbNum->SetText(FormatShown(enough ? kOrbsMet : kOrbsShort, grid.talentPoint));
      GameButton_LearnByOrb->SetButtonEnable(
          enough && FirstTalentShortfall(*heroData, grid, true) == TalentShortfall::kNone);
    }
    // SetCondition fills the block and also says how much of it is unused. With rank and level
    // required it returns 50, so a text 120 high gives 120 + 864 - 50 = 934 with orbs, or 690
    // without.
    height = text + (orbs ? CanActiveHeight : CanActiveNoOrbHeight) - SetCondition(false);
  } else {
    // Reached when the prerequisite is not learned or the excluding node is. The requirements are
    // still listed, in grey, but there is no button to learn with.
    learnBtn->GetNode().SetActive(false);
    requiredTf->SetActive(true);
    PlaceAbove(*requiredTf, kLockedRequiredY);
    GameButton_LearnByOrb->GetNode().SetActive(false);
    Text_OrbTip->SetActive(false);
    height = text + UnableActiveHeight - SetCondition(true);
  }
  panel.SetSize({width, height});
  if (talentTreeLogic) talentTreeLogic->SelectTalentItem(talentGridSn, true);
  SetPos(pos, height);
}

float TalentInfoTipsScript::SetCondition(bool isGrey) {
  HOTFIX_RETURN(this, isGrey);
  const ConfTalentGrid& grid = *confTalentGrid;
  const msg::DHero& record = *heroData->Dhero;
  // Titles and values go to two labels, so each line adds the same line break to both to keep the
  // rows level.
  std::string titles;
  std::string values;
  float result = kNoRankLines;
  const auto line = [&](const char* key, int now, int needed, const char* end) {
    const std::string title = Tr(key);
    titles += (isGrey ? Format(kGreyed, title) : title) + end;
    // Just the current value is coloured: level 12 of 20 gives a red 12 followed by a plain /20.
    values +=
        FormatShown("{0}/{1}", Coloured(isGrey, now >= needed, std::to_string(now)), needed) + end;
  };
  if (grid.reqAscention >= 1) {
    line("UI_Window_talentgrid_info_require_ascension", record.getRank(), grid.reqAscention, "\n");
    // This assigns instead of subtracting, so the rank must stay the first of the three; placed
    // later it would undo what the others took off.
    result = kWithRankLine;
  }
  if (grid.reqLevel > 0) {
    line("UI_Window_talentgrid_info_require_level", heroData->HeroLevel, grid.reqLevel, "\n");
    result -= EachConditionHeight;
  }
  if (grid.reqSpeicalSkillLevel > 0) {
    line("UI_Window_talentgrid_info_require_skill_level", record.getSkillLevel(),
         grid.reqSpeicalSkillLevel, "");
    result -= EachConditionHeight;
  }
  conditionTitleText->SetText(titles);
  conditionNumText->SetText(values);

  const PlayerModel& player = PlayerModel::Instance();
  foodText->SetText(Coloured(isGrey, player.Food() >= grid.reqResCount1,
                             NumHelper::ToNumberString(grid.reqResCount1)));
  ironText->SetText(Coloured(isGrey, player.Mineral() >= grid.reqResCount2,
                             NumHelper::ToNumberString(grid.reqResCount2)));
  itemText->SetText(Coloured(isGrey,
                             ItemModel::Instance().GetNumByID(grid.reqItemId) >= grid.reqItemCount,
                             NumHelper::WholeNumber(grid.reqItemCount)));
  if (const auto item = ConfItem::Get(grid.reqItemId))
    SetIcon(itemIcon, IconType::Item, item->icon);
  requiredTitleText->SetTint(isGrey ? Color::FromBytes(128, 128, 128) : kWhite);
  for (const Ref<Image>& icon : {foodIcon, ironIcon, itemIcon}) icon->SetGrey(isGrey);
  // Shrinks the block by the same amount that the caller takes off the panel: 350 with three
  // lines, 200 with none.
  requiredTf->SetHeight(RequiredRectHeight - result);
  return result;
}

void TalentInfoTipsScript::SetPos(Vec2 pos, float bgHeight) {
  HOTFIX(this, pos, bgHeight);
  Node& panel = GetNode();
  PlayTipPop(panel);
  panel.SetWorldPosition(pos);
  // Heights count from the middle of the screen and the panel grows upwards from its position. On
  // a screen 1920 high the top is 960, so a panel 690 high at y 500 is lowered to 270.
  const float top = ScreenSize().y / 2;
  if (panel.Position().y + bgHeight > top) PlaceAbove(panel, top - bgHeight);
  KeepOnScreen(panel);
  RebuildLayoutNow(panel);
}

void TalentInfoTipsScript::OnClose() {
  HOTFIX(this);
  // Deselects before the tree pointer is dropped. With confTalentGrid empty, later taps on the
  // buttons return at once.
  if (talentTreeLogic) talentTreeLogic->SelectTalentItem(talentGridSn, false);
  confTalentGrid = nullptr;
  talentTreeLogic = nullptr;
}

bool TalentInfoTipsScript::ToldOfRequirement() {
  HOTFIX_RETURN(this);
  const ConfTalentGrid& grid = *confTalentGrid;
  const auto tell = [](std::string text) {
    TipManager::ShowErrorTip(text, 0, false);
    return true;
  };
  switch (FirstTalentShortfall(*heroData, grid, true)) {
    case TalentShortfall::kLevel:
      return tell(Tr("UI_Window_talentgrid_level_leak_msg", grid.reqLevel));
    case TalentShortfall::kRank:
      return tell(Tr("UI_Window_talentgrid_ascension_leak_msg", grid.reqAscention));
    case TalentShortfall::kSkillLevel:
      return tell(Tr("UI_Window_talentgrid_skilllevel_leak_msg", grid.reqSpeicalSkillLevel));
    default: return false;
  }
}

void TalentInfoTipsScript::ClickLearn() {
  HOTFIX(this);
  // The null checks must come first, since ToldOfRequirement dereferences both pointers.
  if (!confTalentGrid || !heroData || ToldOfRequirement()) return;
  switch (FirstTalentShortfall(*heroData, *confTalentGrid, false)) {
    case TalentShortfall::kItem:
      WindowManager::ShowWindow(WindowType::Window_TwiceNotarize,
                                TwiceNotarizeParam{
                                    .TitleID = Tr("insufficient_resources_title_001"),
                                    .InfoID = Tr("insufficient_resources_desc_001"),
                                    .OKID = kOkKey,
                                    .OpenType = OpenTwiceNotarizeType::OneOK,
                                });
      return TipManager::HideTalentInfoTip();
    // The offer is made before the tip is hidden because it reads confTalentGrid, which OnClose
    // clears.
    case TalentShortfall::kResources: OfferResources(); return TipManager::HideTalentInfoTip();
    default: break;
  }
  if (TalentModel::Instance().TalentCloseTip()) return;
  SendLearnTalent(heroData->ID, talentGridSn, false);
}

// With both short, the offer's price covers both, as the server buys both.
void TalentInfoTipsScript::OfferResources() {
  HOTFIX(this);
  const ConfTalentGrid& grid = *confTalentGrid;
  const PlayerModel& player = PlayerModel::Instance();
  // A pointer of its own lets the callback reopen the talent window for this hero without touching
  // the tip, which may be closed by then.
  const HeroPtr hero = heroData;
  CanPayOrOfferExchange({grid.reqResCount1, grid.reqResCount2, player.Food(), player.Mineral()},
                        {TalentExchangeFunc::kFoodAndIron, TalentExchangeFunc::kOneResource},
                        {heroData->ID, talentGridSn},
                        {Owner::Forever(), [hero] {
                           WindowManager::ShowWindow(WindowType::Window_Talent, TalentParam{hero});
                         }});
}

void TalentInfoTipsScript::ClickLearnByOrb() {
  HOTFIX(this);
  if (!confTalentGrid || !heroData || ToldOfRequirement()) return;
  // Looked up again at the tap, as the count may have changed since the tip opened.
  const ItemPtr orb = Window_Talent::FindOrbItem();
  if (orb && orb->Num >= confTalentGrid->talentPoint) {
    if (TalentModel::Instance().TalentCloseTip() ||
        !ApplicationModel::Instance().HeroTalentByItemSwitch()) {
      return;
    }
    return SendLearnTalent(heroData->ID, talentGridSn, true);
  }
  TipManager::ShowErrorTip("promote_item_tianfubaozhu_des3");
}

// --- The talent items of every class ---

void TalentItemTipsScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Item", itemGo);
  fields("Rect_Items", itemParentTf);
}

void TalentItemTipsScript::OnCreate() {
  HOTFIX(this);
  // The cell in the layout serves as a template: it stays hidden, and OnOpen shows its clones.
  itemGo->SetActive(false);
}

void TalentItemTipsScript::OnClose() { HOTFIX(this); }

void TalentItemTipsScript::OnOpen(Vec2 pos) {
  HOTFIX(this, pos);
  std::vector<int> listed;
  for (const ConfClass& row : ConfClass::array()) {
    const auto item = ConfItem::Get(row.classItemId);
    // Classes may share an item; the first one lists it and the others are skipped, so an item
    // appears once.
    if (!item || std::ranges::find(listed, item->sn) != listed.end()) continue;
    listed.push_back(item->sn);
    // The reference points into the map, so a new clone is kept there and reused the next time the
    // tip opens.
    Ref<Node>& cell = itemDict[row.sn];
    if (!cell) cell = itemGo->Clone(itemParentTf);
    cell->SetActive(true);
    SetIcon(cell->Child("ItemIcon")->Require<Image>(), IconType::Item, item->icon);
    cell->Child("Text_Name")->Require<Label>()->SetText(Tr(item->name));
    cell->Child("Text_Num")
        ->Require<Label>()
        ->SetText(FormatShown("X {0}", ItemModel::Instance().GetNumByID(item->sn)));
  }
  SetPos(pos);
}

void TalentItemTipsScript::SetPos(Vec2 pos) {
  HOTFIX(this, pos);
  Node& panel = GetNode();
  PlayTipPop(panel);
  panel.SetWorldPosition(pos);
  // The size is read below, so the layout must first take in the cells that OnOpen filled.
  RebuildLayoutNow(panel);
  // The lowest position at which the bottom edge is still on screen, counted at the panel's
  // middle: a panel 400 high on a screen of 1920 stops at -760.
  const float floor = (panel.Size().y - ScreenSize().y) / 2;
  if (panel.Position().y < floor) PlaceAbove(panel, floor);
  KeepOnScreen(panel);
  RebuildLayoutNow(panel);
}

void TalentItemTipsScript::OnDisable() {
  HOTFIX(this);
  OnClose();
}
