/*
 * Flies icons to a counter and reports each landing. The setters record where the counters are;
 * Play divides an amount into flights, and Launch gives each flight an icon node and starts Fly,
 * which moves it frame by frame and then calls the flight's on_landing. Nodes are reused: an
 * inactive one in items_ is free, an active one is taken, and the code relies on this in several
 * places. The running flights belong to flights_, so ending that scope stops them together.
 */
#include "home/ui/resource_harvest_manager.h"

#include <algorithm>

#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "core/notification_manager.h"
#include "core/sound_manager.h"
#include "engine/base/clock.h"
#include "engine/base/numeric.h"
#include "engine/base/random.h"
#include "engine/graphics/image.h"
#include "home/model/building_types.h"
#include "home/ui/scene/scene_overlay.h"
#include "script/hot_fix.h"
#include "ui/framework/game_ui_names.h"
#include "ui/framework/ui_ids.h"
#include "ui/widgets/animation/u_tweens.h"

using enum eHarvestTarget;

// Both ends follow their nodes while those exist.
struct ResourceHarvestManager::Flight {
  // Without a node the offset alone is the world position, which is how the Play between two
  // points passes fixed ends.
  struct End {
    Vec2 Position() const {
      HOTFIX_RETURN(this);
      return (node ? node->WorldPosition() : Vec2(0, 0)) + offset;
    }

    Ref<Node> node;
    Vec2 offset{};
  };

  End from;
  End to;
  float delay = 0;
  std::function<void()> on_landing;
};

namespace {

// A reported type of None still flies and pulses, but posts no notification.
struct Cargo {
  eHarvestType reported;
  IconType atlas;
  const char* icon;
};

// The default stands for the three food targets. A new target without a case of its own would
// therefore fly as food and be reported as food.
Cargo CargoOf(eHarvestTarget target) {
  switch (target) {
    case MainGem: return {eHarvestType::Gem, IconType::Token, "icon_resource_gem"};
    case MainIron:
    case WatchtowerIron:
    case TarotIron: return {eHarvestType::Iron, IconType::Token, "icon_resource_iron"};
    case MainPeople: return {eHarvestType::People, IconType::Token, "icon_resource_human"};
    case MainTicket: return {eHarvestType::None, IconType::Item, "icon_item_5005"};
    case MainTalentItem: return {eHarvestType::None, IconType::Talent, "icon_talent_fighter"};
    case MineToken: return {eHarvestType::MineToken, IconType::Token, "Ui_mine_war_frame_024"};
    case Puzzle: return {eHarvestType::Puzzle, IconType::Token, "icon_quest_puzzle"};
    default: return {eHarvestType::Food, IconType::Token, "icon_resource_food"};
  }
}

// Without an icon or a tween there is no sound either.
void Pulse(const Ref<Node>& icon) {
  const Ref<UTweenScale> pulse = icon ? icon->Get<UTweenScale>() : nullptr;
  if (!pulse) return;
  pulse->Play();
  SoundManager::Instance().PlaySound(SoundType::MUSIC_Coin);
}

}  // namespace

// The main, watchtower and tarot screens share these child names. Setting a target again replaces
// the node for later flights only.
void ResourceHarvestManager::SetResourceTarget(eHarvestTarget foodType, Node& food,
                                               eHarvestTarget ironType, Node& iron) {
  HOTFIX(this, foodType, food, ironType, iron);
  targets_[foodType] = food.Child("Image_FoodIcon");
  targets_[ironType] = iron.Child("Image_MineralIcon");
}

// The nodes are dereferenced at once, so they must not be null; of the setters only SetGemTarget
// accepts null.
void ResourceHarvestManager::SetMainUITarget(Ref<Node> food, Ref<Node> iron, Ref<Node> people) {
  HOTFIX(this, food, iron, people);
  SetResourceTarget(MainFood, *food, MainIron, *iron);
  targets_[MainPeople] = people->Child("Image_RecruitIcon");
}

void ResourceHarvestManager::SetWatchtowerTarget(Ref<Node> food, Ref<Node> iron) {
  HOTFIX(this, food, iron);
  SetResourceTarget(WatchtowerFood, *food, WatchtowerIron, *iron);
}

void ResourceHarvestManager::SetTarotTarget(Ref<Node> food, Ref<Node> iron) {
  HOTFIX(this, food, iron);
  SetResourceTarget(TarotFood, *food, TarotIron, *iron);
}

// Gems, tickets and talent items all land on the gem counter. A null node keeps the targets set
// before.
void ResourceHarvestManager::SetGemTarget(Ref<Node> gem) {
  HOTFIX(this, gem);
  if (gem)
    targets_[MainGem] = targets_[MainTicket] = targets_[MainTalentItem] = gem->Child("Image_Gem");
}

void ResourceHarvestManager::SetMineTokenTarget(Ref<Node> holder) {
  HOTFIX(this, holder);
  targets_[MineToken] = holder->Child("Image_MineTokenIcon");
}

void ResourceHarvestManager::SetPuzzleTarget(Ref<Node> holder) {
  HOTFIX(this, holder);
  targets_[Puzzle] = holder->Child("Image_Frame");
}

// Launches showCount icons whose shares add up to allAmount; a count of 0 launches nothing and so
// never divides by 0.
void ResourceHarvestManager::Play(eHarvestTarget targetType, int allAmount, Ref<Node> startTf,
                                  Vec2 offset, int showCount) {
  HOTFIX(this, targetType, allAmount, startTf, offset, showCount);
  constexpr float kStagger = 0.08F;
  const Cargo cargo = CargoOf(targetType);
  // Copied into each flight, so a target set anew doesn't redirect icons in the air. A target that
  // was never set gives a null node: its icons fly to the world's origin and pulse nothing, but
  // still report.
  const Ref<Node> target = targets_[targetType];
  for (int index = 1; index <= showCount; ++index) {
    const bool is_last = index == showCount;
    // The last icon carries the remainder: 10 over 3 icons is 3, 3 and 4, and 2 over 5 is four
    // times 0 and then 2.
    const int share = allAmount / showCount + (is_last ? allAmount % showCount : 0);
    const auto land = [=] {
      Pulse(target);
      if (cargo.reported == eHarvestType::None) return;
      Notify(ApplicationCMD::HarvestResAnimCallback, static_cast<int>(cargo.reported), share,
             is_last);
    };
    // The index starts at 1, so even the first icon waits 0.08 seconds, and the fifth waits 0.4.
    Launch(cargo.atlas, cargo.icon,
           {{startTf, offset}, {target}, kStagger * static_cast<float>(index), land});
  }
}

// Neither pulses a counter nor posts a notification; what a landing does is up to the callbacks.
// At the last landing callback runs before totalCallback.
void ResourceHarvestManager::Play(Vec2 startPos, Vec2 endPos, IconType iconType,
                                  std::string_view iconName, int showCount, Action callback,
                                  Action totalCallback) {
  HOTFIX(this, startPos, endPos, iconType, iconName, showCount, callback, totalCallback);
  constexpr float kStagger = 0.1F;
  for (int index = 1; index <= showCount; ++index) {
    const auto land = [=] {
      callback();
      if (index == showCount) totalCallback();
    };
    Launch(iconType, iconName,
           {{nullptr, startPos}, {nullptr, endPos}, kStagger * static_cast<float>(index), land});
  }
}

void ResourceHarvestManager::Clear() {
  HOTFIX(this);
  // Ended before the icons are hidden, so no flight goes on to its landing. The nodes stay in
  // items_ as idle ones.
  flights_.End();
  for (const Ref<Node>& item : items_) {
    if (item) item->SetActive(false);
  }
}

void ResourceHarvestManager::Launch(IconType atlas, std::string_view icon, Flight flight) {
  HOTFIX(this, atlas, icon, flight);
  // Drops the null entries first, because the search below dereferences every item.
  std::erase(items_, nullptr);
  const auto idle =
      std::ranges::find_if(items_, [](const Ref<Node>& item) { return !item->IsActive(); });
  const Ref<Node> item = idle != items_.end()
                             ? *idle
                             : items_.emplace_back(InstantiateUI(GameUINames::ResourceHarvestItem,
                                                                 SceneOverlay::Flights()));
  // Marks the node as taken at once, before the flight's delay, or the next Launch would pick the
  // same one. The icon's name is used here and not passed to Fly, so its view need not outlive the
  // call.
  item->SetActive(true);
  SetIcon(item->Child<Image>("Icon"), atlas, icon);
  StartRoutine(flights_, Fly(item, std::move(flight)));
}

// The parameters are taken by value so that the routine owns them across its waits, after Launch
// has returned.
Routine ResourceHarvestManager::Fly(Ref<Node> item, Flight flight) {
  constexpr int kSteps = 30;
  constexpr float kSecondsPerStep = 0.02F;
  // The curve's middle point lies one unit above the start and up to one unit to either side, so
  // icons from the same place spread out.
  const Vec2 bend{Random::Range(-1.0F, 1.0F), 1};
  // Only the picture is hidden during the delay. Hiding the item itself would make it look idle.
  item->Child("Icon")->SetActive(false);
  co_await RealSeconds(flight.delay);
  item->Child("Icon")->SetActive(true);
  // Thirty steps of 0.02 seconds make about 0.6 seconds. A slow frame skips ahead, 65 ms taking 3
  // steps, while a short one still takes 1. The last jump may pass step 30, so the icon isn't sure
  // to be shown exactly at its target.
  for (int step = 0; step <= kSteps;
       step += std::max(1, SaturateCast<int>(Clock::RealDelta() / kSecondsPerStep))) {
    // Read again in each frame, since either end may be moving.
    const Vec2 start = flight.from.Position();
    const float t = static_cast<float>(step) / kSteps;
    item->SetWorldPosition(
        ResourceHarvestItem::GetBezier2Pos(start, start + bend, flight.to.Position(), t));
    co_await NextFrame();
  }
  // Freed before the landing runs, so a flight started from on_landing can already reuse this
  // node.
  item->SetActive(false);
  flight.on_landing();
}
