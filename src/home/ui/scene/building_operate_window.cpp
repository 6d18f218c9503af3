#include "home/ui/scene/building_operate_window.h"

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

#include "assets/icons/icon_dictionaries.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/run_timer.h"
#include "core/shown_numbers.h"
#include "engine/animation/tween.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen.h"
#include "engine/text/label.h"
#include "home/model/home_building_data.h"
#include "home/ui/scene/building_balloon.h"
#include "home/ui/scene/face_give_way.h"
#include "home/ui/scene/scene_overlay.h"
#include "production/model/alchemy_lab_model.h"
#include "production/model/craft_model.h"
#include "production/model/furnace_model.h"
#include "production/model/train_model.h"
#include "script/hot_fix.h"
#include "ui/widgets/text/label_fitters.h"

namespace {

using enum eBuildSelect;

const std::map<eBuildSelect, std::string_view> kButtons = {
    {Info, "Btn_Info"},
    {Convert1, "Btn_Convert1"},
    {Convert2, "Btn_Convert2"},
    {Upgrade, "Btn_Upgrade"},
    {BuildingSpeedUp, "Btn_BuildingSpeedUp"},
    {FunctionSpeedUp, "Btn_FunctionSpeedUp"},
    {Collect, "Btn_Collect"},
    {Train, "Btn_Train"},
    {Forge, "Btn_Forge"},
    {Watchtower, "Btn_Watchtower"},
    {TroopsConvert, "Btn_TroopsConvert"},
    {TalentBreakUp, "Btn_TalentBreakUp"},
    {Talent, "Btn_Talent"},
    {ArtifactFurnace, "Btn_ArtifactFurnace"},
    {ArtifactInventory, "Btn_ArtifactInventory"},
    {AlchemyLab, "Btn_AlchemyLab"},
    {HeroDispatch, "Btn_HeroDispatch"},
    {Troops, "Btn_Troops"},
};

// The steps that point at a button while the ring is up.
const std::pair<int, eBuildSelect> kGuideTargets[] = {
    {100005, BuildingSpeedUp}, {100014, BuildingSpeedUp}, {100033, BuildingSpeedUp},
    {220006, BuildingSpeedUp}, {220004, Upgrade},         {270006, Train},
    {2000041, Train},          {400006, Forge},           {2000031, Forge},
    {1060004, Talent},         {1060005, TalentBreakUp},  {1090005, Convert1},
    {1280001, TroopsConvert},
};

constexpr int kMostButtons = 5;
// From one button of the row to the next, and from the building down to the row.
constexpr Vec2 kPitch{180, -160};
// The buttons reach this far above the row's middle: the price over the one that finishes.
constexpr float kRowReach = 111;
// And this far below it, with their captions, and beside their own middles.
constexpr float kRowDepth = 110;
constexpr float kButtonHalfWidth = 75;
// Between the name and what it stands on.
constexpr float kNameGap = 4;
// The name's plate leaves this much room beside its words, and is at least and at most this wide.
constexpr float kNameRoom = 24;
constexpr float kNarrowestName = 200;
constexpr float kWidestName = 400;
// The main menu's top bar reaches this far down; the name stays below it.
constexpr float kTopBarDepth = 224;

std::string GemsText(int gems) { return FormatShown("<color=#0DD1F8>x</color> {0}", gems); }

std::string PriceText(int gems) {
  return IsGuideRunning() ? Tr("building_button_free_txt_001") : GemsText(gems);
}

// In canvas space, how high the building's level stands, with the arrow over it that pulses about
// its place; far below all else where the building shows none.
float LevelTop(const Node& building) {
  const Ref<Node> level = building.FindPath("Icon/Mark/LevelImage");
  if (!level || !level->IsActiveInTree()) return -std::numeric_limits<float>::infinity();
  float top = level->CanvasRect().max.y;
  if (const Ref<Node> arrow = level->Child("UpgradeImage"); arrow->IsActiveInTree()) {
    const Vec2 at = arrow->LocalPosition();
    const Rect unpulsed = arrow->LocalRect();
    top = std::max(top, level->ToCanvas().Apply(Rect{at + unpulsed.min, at + unpulsed.max}).max.y);
  }
  return top;
}

bool HasProduction(eBuildingType type) {
  using enum eBuildingType;
  return type == Forge || type == HunterLodge || type == TrainingCamp || type == ArtifactFurnace ||
         type == AlchemyLab;
}

}  // namespace

Rect Window_BuildingOperate::RowReach(int count) {
  HOTFIX_RETURN(nullptr, count);
  const float half = kPitch.x * static_cast<float>(std::max(count, 1) - 1) / 2 + kButtonHalfWidth;
  return {{-half, kPitch.y - kRowDepth}, {half, kPitch.y + kRowReach}};
}

void Window_BuildingOperate::OnInit() {
  HOTFIX(this);
  Bind(container_, "Container");
  Bind(name_, "Container/NameBg");
  name_group_ = name_->GetOrAdd<CanvasGroup>();
  for (const auto& [action, name] : kButtons) {
    OnClick(name, [this, action, button = Child(name)] {
      // During a step only the button it points at counts.
      GuideFacts& guide = GuideFacts::Instance();
      if (guide.IsGuide() && guide.GetGuideTf() != button) return;
      param_.clickAction(action);
    });
  }
}

void Window_BuildingOperate::OnData() {
  HOTFIX(this);
  std::exchange(param_, DataAs<Param>()).closeAction();
  const HomeBuildingData& building = *param_.buildingData;
  const Ref<Label> name = Child<Label>("BuildingName");
  name->SetText(
      Format("{0}\n{1}", building.name(), Tr("building_more_panel_title_001", building.level)));
  // As wide as its words, so that it reaches no farther than it must past its own building.
  const float margins = name_->Size().x - name->GetNode().Size().x;
  name_->SetSizeDelta(
      {std::clamp(name->PreferredWidth() + margins + kNameRoom, kNarrowestName, kWidestName),
       name_->SizeDelta().y});
  shown_prices_ = {};
  ShowPrices();
  SetIcon(Child<Image>("Btn_Collect/Icon"), IconType::Token, GetResIcon(building.buildingType));

  for (const auto& [action, name] : kButtons) Child(name)->SetActive(false);
  std::ranges::sort(param_.selectList, std::greater());
  const int count = static_cast<int>(param_.selectList.size());
  for (int i = 0; i < count && count <= kMostButtons; ++i)
    ShowButton(param_.selectList[i], i, count);
  // The captions of the row stand side by side: one at a size, that of the longest.
  FitLabelsAlike(*container_, "Caption");

  const auto follow = [this] {
    if (!param_.target) return Close();
    ShowPrices();
    container_->SetCanvasPosition(param_.target->CanvasPosition());
    // The name stands on the foot of its own building, above the row and the building's level:
    // under its balloon or its count-down, and over no other building, whose rows lie farther off
    // than the balloons rise.
    const Affine& place = container_->ToCanvas();
    const float row_top = place.Apply(Vec2(0, kPitch.y + kRowReach)).y;
    const Rect plate = name_->CanvasRect();
    const float half = (plate.max.y - plate.min.y) / 2;
    float middle = std::max(row_top, LevelTop(*param_.target)) + kNameGap + half;
    middle = std::min(middle, ScreenSize().y * 0.5F - kTopBarDepth - half);
    name_->SetCanvasPosition({place.origin.x, middle});
    // Where a step's arrow comes down to a button past the name, the name gives way to it.
    name_group_->SetAlpha(UnderTheGuidesArrow(*name_) ? 0 : 1);
  };
  follow();
  On(RunTimer::Instance().OnLateUpdate, follow);
  // The count-downs over the city move off the name and the buttons, which stay where they stand.
  std::vector<Ref<Node>> fixed = {name_};
  for (const auto& [action, name] : kButtons) fixed.push_back(Child(name));
  SceneFollower::KeepAllClearOf(std::move(fixed));
}

void Window_BuildingOperate::OnClose() {
  HOTFIX(this);
  std::exchange(param_, {}).closeAction();
  for (const auto& [step, action] : kGuideTargets) GuideFacts::Instance().Remove(step);
}

// The prices of finishing at once fall as the timers run, and each button shows the one of now.
void Window_BuildingOperate::ShowPrices() {
  HOTFIX(this);
  const HomeBuildingData& building = *param_.buildingData;
  if (std::string text = PriceText(building.JumpCDGem()); text != shown_prices_.first) {
    shown_prices_.first = std::move(text);
    Child<Label>("Btn_BuildingSpeedUp/CostBg/CostText")->SetText(shown_prices_.first);
  }
  if (!HasProduction(building.buildingType)) return;
  const bool forge = building.buildingType == eBuildingType::Forge ||
                     building.buildingType == eBuildingType::HunterLodge;
  const bool training = building.buildingType == eBuildingType::TrainingCamp;
  const bool furnace = building.buildingType == eBuildingType::ArtifactFurnace;
  const bool lab = building.buildingType == eBuildingType::AlchemyLab;
  const int id = building.buildingId;
  const int price = forge      ? CraftModel::Instance().GetBuildingSkipCost(id)
                    : training ? TrainModel::Instance().GetBuildingSkipCost(id)
                    : furnace  ? FurnaceModel::Instance().GetBuildingSkipCost(id)
                    : lab      ? AlchemyLabModel::Instance().GetSkipResechingCost(id)
                               : 0;
  if (std::string text = GemsText(price); text != shown_prices_.second) {
    shown_prices_.second = std::move(text);
    Child<Label>("Btn_FunctionSpeedUp/CostBg/CostText")->SetText(shown_prices_.second);
  }
}

void Window_BuildingOperate::ShowButton(eBuildSelect action, int index, int count) {
  HOTFIX(this, action, index, count);
  constexpr float kStagger = 0.04F;
  const Ref<Node> button = Child(kButtons.at(action));
  button->SetActive(true);
  button->SetPosition(kPitch *
                      Vec2(static_cast<float>(index) - static_cast<float>(count - 1) / 2, 1));
  button->SetScale(0);
  // A step points at the button once it has come up, so that its hole has the button's size.
  const Action offer = {button.Get(), [button, action] {
                          for (const auto& [step, guided] : kGuideTargets) {
                            if (guided == action) GuideFacts::Instance().Add(step, button);
                          }
                        }};
  Tween::Value(0, 1, 0.2F, Handle<void(float)>([button](float scale) { button->SetScale(scale); }))
      .SetEase(Ease::kOutBack)
      .SetDelay(kStagger * static_cast<float>(index))
      .OnComplete(offer);
}
