/*
 * Builds a hero's talent tree out of nodes and connecting lines and redraws it as talents are
 * learned. TalentTreeLogic::OnOpen finds the tree data, and SetTreeNode creates the items row by
 * row; an item works out its own grid number and state, then draws its lines to the row above. The
 * tree holds the items and the hero, and the items ask it which numbers are learned. A tap hands
 * the node's state to the tip, which marks the node through SelectTalentItem. RefreshShow redraws
 * in place, while OnClose destroys items and lines and has to run before the next OnOpen.
 */
#include "heroes/ui/talent/talent_tree.h"

#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_talent.h"
#include "config/tables/conf_talent_class_relation.h"
#include "config/tables/conf_talent_grid.h"
#include "core/language_manager.h"
#include "engine/base/log.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "heroes/model/talent_model.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

constexpr char kNodeTemplate[] = "Window_Talent/TalentItem";
constexpr char kLineTemplate[] = "Window_Talent/TalentLineItem";
constexpr int kSlant = 45;
constexpr float kLineHeight = 400;
constexpr float kSelectedScale = 1.1F;
constexpr Color kLockedColour{0.61F, 0.61F, 0.61F, 1};

void ShowTalentSprite(const Ref<Image>& image, std::string_view name) {
  SetIcon(image, IconType::Talent, name);
}

}  // namespace

// --- Lines ---

Ref<TalentLineItem> TalentLineItem::GetItem(const Ref<Node>& parent) {
  HOTFIX_RETURN(nullptr, parent);
  return InstantiateUI(kLineTemplate, parent)->Require<TalentLineItem>();
}

void TalentLineItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Line", lineImage);
  fields("Line/Bg", lineBgGo);
}

void TalentLineItem::SetData(Vec2 localPos, int nodePos, int lastNode) {
  HOTFIX(this, localPos, nodePos, lastNode);
  GetNode().SetLocalPosition(localPos);
  // The slant depends on where both ends stand: a right node under a centre one gets 45, a centre
  // node under a right one -45, and equal positions stay upright. The angle is kept because
  // SetLineState picks and mirrors the sprite by it.
  if (nodePos == lastNode) {
    angle = 0;
  } else if (nodePos == TalentTreeData::kRight) {
    angle = kSlant;
  } else if (nodePos == TalentTreeData::kLeft) {
    angle = -kSlant;
  } else {
    angle = lastNode == TalentTreeData::kRight  ? -kSlant
            : lastNode == TalentTreeData::kLeft ? kSlant
                                                : 0;
  }
  lineImage->GetNode().SetRotation(static_cast<float>(angle));
}

void TalentLineItem::SetLineState(bool isActive, bool mutexIsActive, bool preIsActive) {
  HOTFIX(this, isActive, mutexIsActive, preIsActive);
  // Both ends learned wins over the rest. Next comes a line that is open to be taken, and what is
  // left is drawn as locked, including the line from a learned node to a parent that was not
  // taken.
  lineBgGo->SetActive(isActive && preIsActive);
  if (isActive && preIsActive) return ShowTalentSprite(lineImage, "Ui_Talent_frame_006");
  if (preIsActive && !mutexIsActive) return ShowTalentSprite(lineImage, "Ui_Talent_frame_005");
  ShowTalentSprite(lineImage, angle != 0 ? "Ui_Talent_frame_004" : "Ui_Talent_frame_003");
  Node& line = lineImage->GetNode();
  // One slanted sprite serves both directions, mirrored for a negative angle.
  line.SetScale({angle < 0 ? -1.0F : 1.0F, line.Scale().y});
  // The native size sets the height too, so the fixed height has to follow it.
  lineImage->SetNativeSize();
  line.SetHeight(kLineHeight);
}

// --- Nodes ---

Ref<TalentItem> TalentItem::GetHeroItem(const Ref<Node>& parent) {
  HOTFIX_RETURN(nullptr, parent);
  return InstantiateUI(kNodeTemplate, parent)->Require<TalentItem>();
}

void TalentItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("GameButton", button);
  fields("GameButton", buttonImage);
  fields("GameButton/Icon", iconImage);
  fields("GameButton/Text", addText);
  fields("GameButton/Image_OrbIcon", Image_OrbIcon);
  fields("GameButton/Text_OrbTip", Text_OrbTip);
  fields("effect_ui_talent_lvup", eftGo);
}

void TalentItem::OnCreate() {
  HOTFIX(this);
  button->on_click.Add({this, &TalentItem::OnClick});
}

int TalentItem::TalentGridId() const {
  HOTFIX_RETURN(this);
  // The leading :: picks the free function; without it the name would resolve to this method.
  return ::TalentGridId(treeId, row, nodePos);
}
int TalentItem::MutexTalentGridId() const {
  HOTFIX_RETURN(this);
  return ::MutexTalentGridId(treeId, row, nodePos);
}

bool TalentItem::Learned(int id) const {
  HOTFIX_RETURN(this, id);
  const auto logic = talentTreeLogic.lock();
  return logic && logic->IsActiveTalent(id);
}

void TalentItem::SetData(std::shared_ptr<TalentTreeLogic> logic, int tree, int row_number,
                         int position, int last_count, ItemPtr orb) {
  HOTFIX(this, logic, tree, row_number, position, last_count, orb);
  // Held weakly, as the tree keeps its items in a list: strong pointers both ways would keep each
  // other alive.
  talentTreeLogic = logic;
  treeId = tree;
  row = row_number;
  nodePos = position;
  lastNodeCount = last_count;
  OrbItemData = std::move(orb);
  // TalentGridId is worked out from the tree, row and position, so those must be set first.
  ConfTalentGrid = ConfTalentGrid::Get(TalentGridId());
  ShowInfo();
}

void TalentItem::ShowInfo() {
  HOTFIX(this);
  eftGo->SetActive(false);
  const auto logic = talentTreeLogic.lock();
  if (ConfTalentGrid && logic) {
    confTalent = ConfTalent::Get(ConfTalentGrid->relatedTalentId);
    isActive = logic->IsActiveTalent(TalentGridId());
    isActiveByOrb = logic->IsActiveTalentByOrb(TalentGridId());
    // Either prerequisite will do.
    preIsActive = ConfTalentGrid->requirePosId1 < 1 ||
                  logic->IsActiveTalent(ConfTalentGrid->requirePosId1) ||
                  logic->IsActiveTalent(ConfTalentGrid->requirePosId2);
    mutexIsActive = logic->IsActiveTalent(MutexTalentGridId());
  }
  ShowTalentSprite(buttonImage, isActive ? "Ui_Talent_frame_001" : "Ui_Talent_frame_002");
  addText->GetNode().SetActive(isActive);
  Image_OrbIcon->SetActive(isActiveByOrb);
  Text_OrbTip->SetActive(isActiveByOrb);
  const Color colour = isActive || IsLearnable() ? kWhite : kLockedColour;
  buttonImage->SetTint(colour);
  iconImage->SetTint(colour);
  if (!confTalent) {
    LogError("天赋没找到,TalentGridId =={}", TalentGridId());
    return;
  }
  if (Icons().IsSpriteInDictionary(IconType::Talent, confTalent->icon)) {
    ShowTalentSprite(iconImage, confTalent->icon);
  } else {
    SetIcon(iconImage, IconType::Public, confTalent->icon);
  }
  addText->SetText("+" + Tr(confTalent->description2));
}

void TalentItem::RefreshShow(int learnTalentId) {
  HOTFIX(this, learnTalentId);
  ShowInfo();
  if (isActive && TalentGridId() == learnTalentId) eftGo->SetActive(true);
  // Each line follows its own prerequisite. preIsActive would not do for a node with two lines,
  // since it is true when either parent is learned and would light both.
  const bool first = ConfTalentGrid && Learned(ConfTalentGrid->requirePosId1);
  const bool second = ConfTalentGrid && Learned(ConfTalentGrid->requirePosId2);
  if (lineItem1) lineItem1->SetLineState(isActive, mutexIsActive, first);
  if (lineItem2) lineItem2->SetLineState(isActive, mutexIsActive, second);
}

void TalentItem::SetPos(float height) {
  HOTFIX(this, height);
  const float x = nodePos == TalentTreeData::kLeft    ? -kSideX
                  : nodePos == TalentTreeData::kRight ? kSideX
                                                      : 0;
  GetNode().SetLocalPosition({x, -height});
}

void TalentItem::SetLine(const Ref<Node>& lineContainer) {
  HOTFIX(this, lineContainer);
  if (lastNodeCount == 0) return;
  // SetPos must have run before this, as the line is placed where the node stands.
  const Vec2 place = GetNode().LocalPosition();
  const bool under_two = lastNodeCount == 2;
  if (nodePos != TalentTreeData::kCentre) {
    lineItem1 = TalentLineItem::GetItem(lineContainer);
    // Under a row of two, a side node joins the one on its own side with an upright line; under a
    // single node it slants to the centre.
    lineItem1->SetData(place, nodePos, under_two ? nodePos : TalentTreeData::kCentre);
    lineItem1->SetLineState(isActive, mutexIsActive, preIsActive);
  } else if (under_two) {
    // A centre node below two gets a line to each: the left one goes with requirePosId1, the right
    // one with requirePosId2.
    lineItem1 = TalentLineItem::GetItem(lineContainer);
    lineItem1->SetData(place, nodePos, TalentTreeData::kLeft);
    lineItem1->SetLineState(isActive, mutexIsActive,
                            ConfTalentGrid && Learned(ConfTalentGrid->requirePosId1));
    lineItem2 = TalentLineItem::GetItem(lineContainer);
    lineItem2->SetData(place, nodePos, TalentTreeData::kRight);
    lineItem2->SetLineState(isActive, mutexIsActive,
                            ConfTalentGrid && Learned(ConfTalentGrid->requirePosId2));
  } else {
    lineItem1 = TalentLineItem::GetItem(lineContainer);
    lineItem1->SetData(place, nodePos, TalentTreeData::kCentre);
    lineItem1->SetLineState(isActive, mutexIsActive, preIsActive);
  }
}

void TalentItem::OnClick() {
  HOTFIX(this);
  const auto logic = talentTreeLogic.lock();
  if (!ConfTalentGrid || !logic) return;
  TipManager::ShowTalentInfoTip(GetNode().WorldPosition() + Vec2{0, kTipRise}, *ConfTalentGrid,
                                logic, isActive, mutexIsActive, preIsActive);
}

void TalentItem::Select(bool isSelect) {
  HOTFIX(this, isSelect);
  GetNode().SetScale(isSelect ? kSelectedScale : 1);
}

void TalentItem::HideEffect() {
  HOTFIX(this);
  eftGo->SetActive(false);
}

void TalentItem::Dispose() {
  HOTFIX(this);
  // The lines live in the line container, not under the node, so destroying the node alone would
  // leave them behind.
  for (Ref<TalentLineItem>* line : {&lineItem1, &lineItem2}) {
    if (*line) (*line)->GetNode().Destroy();
    *line = nullptr;
  }
  talentTreeLogic.reset();
  ConfTalentGrid = nullptr;
  confTalent = nullptr;
  OrbItemData = nullptr;
}

// --- The tree ---

TalentTreeLogic::TalentTreeLogic(Ref<Node> container)
    : containerTf(std::move(container)),
      itemContainer(containerTf->Child("ItemContainer")),
      lineContainer(containerTf->Child("LineContainer")) {}

void TalentTreeLogic::OnOpen(HeroPtr hero, ItemPtr orb) {
  HOTFIX(this, hero, orb);
  HeroData = std::move(hero);
  OrbItemData = std::move(orb);
  // Cleared first, so a hero without a talent class relation gets no tree instead of the one
  // before.
  treeData = nullptr;
  if (HeroData && HeroData->ConfTalentClassRelation) {
    treeData = TalentModel::Instance().GetTreeData(HeroData->ConfTalentClassRelation->talentGridId);
  }
  containerTf->SetLocalPosition({containerTf->LocalPosition().x, 0});
  if (treeData) SetTreeNode();
}

void TalentTreeLogic::SetTreeNode() {
  HOTFIX(this);
  float height = kFirstRowHeight;
  Ptr<const std::vector<int>> previous;
  // Rows count from 1 and end at the first one the tree data does not have.
  for (int row = 1;; ++row) {
    const auto positions = treeData->GetTreeRowNodeList(row);
    if (!positions) break;
    // The first row adds no gap. After that the step depends on whether both rows hold the same
    // number of nodes.
    if (previous) height += previous->size() == positions->size() ? kSameCountRowGap : kOtherRowGap;
    for (const int position : *positions) {
      const Ref<TalentItem> item = TalentItem::GetHeroItem(itemContainer);
      talentItemList.push_back(item);
      // shared_from_this needs the tree to be owned by a shared_ptr already, and throws otherwise.
      item->SetData(shared_from_this(), treeData->treeId, row, position,
                    previous ? static_cast<int>(previous->size()) : 0, OrbItemData);
      item->SetPos(height);
      item->SetLine(lineContainer);
    }
    previous = positions;
  }
  containerTf->SetSizeDelta({0, height + kBottomRoom});
}

void TalentTreeLogic::RefreshShow(HeroPtr hero, ItemPtr orb) {
  HOTFIX(this, hero, orb);
  HeroData = std::move(hero);
  OrbItemData = std::move(orb);
  int learned = 0;
  if (HeroData) {
    // The learned node with the highest number gets the effect: with 101, 102 and 205 learned,
    // that is 205. With none learned it stays 0 and no effect plays.
    for (const int id : HeroData->Dhero->getTalents()) learned = std::max(learned, id);
  }
  // Redraws the nodes that OnOpen built, so the hero must belong to the same tree.
  for (const Ref<TalentItem>& item : talentItemList) {
    if (item) item->RefreshShow(learned);
  }
}

bool TalentTreeLogic::IsActiveTalent(int talentGridId) const {
  HOTFIX_RETURN(this, talentGridId);
  // Numbers below 1 stand for no node, such as an absent prerequisite.
  if (talentGridId < 1 || !HeroData) return false;
  const auto& talents = HeroData->Dhero->getTalents();
  return std::ranges::find(talents, talentGridId) != talents.end();
}

bool TalentTreeLogic::IsActiveTalentByOrb(int talentGridId) const {
  HOTFIX_RETURN(this, talentGridId);
  if (talentGridId < 1 || !HeroData) return false;
  const auto& talents = HeroData->Dhero->getOrbTalents();
  return std::ranges::find(talents, talentGridId) != talents.end();
}

void TalentTreeLogic::SelectTalentItem(int talentGridId, bool isSelect) {
  HOTFIX(this, talentGridId, isSelect);
  for (const Ref<TalentItem>& item : talentItemList) {
    // The first match ends the search, and a number that is not in the tree changes nothing.
    if (item && item->Grid() && item->Grid()->sn == talentGridId) return item->Select(isSelect);
  }
}

void TalentTreeLogic::HideEffect() {
  HOTFIX(this);
  for (const Ref<TalentItem>& item : talentItemList) {
    if (item) item->HideEffect();
  }
}

void TalentTreeLogic::OnClose() {
  HOTFIX(this);
  HeroData = nullptr;
  OrbItemData = nullptr;
  treeData = nullptr;
  for (const Ref<TalentItem>& item : talentItemList) {
    if (!item) continue;
    // Dispose comes first because it destroys the lines, which are reached through the item.
    item->Dispose();
    item->GetNode().Destroy();
  }
  // SetTreeNode appends, so the list must be empty before the next OnOpen.
  talentItemList.clear();
}
