// The training offers: packs of heroes, hero items and training items.
#include <algorithm>

#include "config/tables/conf_hero.h"
#include "config/tables/conf_sell.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "items/ui/award_item.h"
#include "script/hot_fix.h"
#include "shop/gifts/desc_of.h"
#include "shop/gifts/family_windows.h"
#include "shop/gifts/offer_rewards.h"
#include "shop/gifts/offer_window.h"
#include "shop/gifts/train_gift_cells.h"
#include "shop/model/gift_model.h"
#include "shop/params.h"
#include "ui/framework/window_registry.h"

namespace {

using W = WindowType;
using offer_rewards::Line;

enum BonusType { kItemBonus = 2, kHeroBonus = 3 };
constexpr float kRewardCell = 0.75F;
constexpr int kRewardLayout = 5;

using gift_windows::DescOf;

// Each kind of bonus fills its own cells from the first; what does not fit is left out, and the
// cells that get nothing keep what they show.
template <class Cell>
void FillCells(const std::vector<Ref<Cell>>& cells, const std::vector<Line>& lines) {
  for (size_t i = 0; i < cells.size() && i < lines.size(); ++i)
    cells[i]->SetData(lines[i].amountType, lines[i].amount);
}

template <class Cell>
std::vector<Ref<Cell>> Cells(const ViewBase& view, const char* path, int count) {
  std::vector<Ref<Cell>> cells;
  for (int i = 1; i <= count; ++i) {
    cells.push_back(view.Child(Format("{0}{1}", path, i))->Require<Cell>());
    cells.back()->Init();
  }
  return cells;
}

// Heroes and items: the heroes in ten cells, the items in four; gems and the rest are not shown.
class Window_HeroTrainGift : public GiftOfferWindow {
 public:
  explicit Window_HeroTrainGift(int id = W::Window_HeroTrainGift) : GiftOfferWindow(DescOf(id)) {}

 private:
  void OnInit() override {
    HOTFIX(this);
    GiftOfferWindow::OnInit();
    heroes_ = Cells<TrainGiftHeroItem>(*this, "Offer/RewardBg/LayoutHeroList/HeroItem", 10);
    props_ = Cells<TrainGiftPropItem>(*this, "Offer/RewardBg/LayoutItemList/PropItem", 4);
  }

  void OnDrawn() override {
    HOTFIX(this);
    const OfferView& view = View(0);
    offer_rewards::TintStock(view, offer_rewards::kPaleRed);
    const auto drop = GiftModel::Instance().GetGiftDrop(view.offer.Sn());
    if (!view.offer.sell || !drop) return;
    const std::vector<Line> bonuses = offer_rewards::Bonuses(*drop);
    FillCells(heroes_, offer_rewards::OfType(bonuses, kHeroBonus));
    FillCells(props_, offer_rewards::OfType(bonuses, kItemBonus));
  }

  std::vector<Ref<TrainGiftHeroItem>> heroes_;
  std::vector<Ref<TrainGiftPropItem>> props_;
};

// Experience: the items in two cells of their own, every other bonus in ten reward cells.
class Window_MilitaryExpGift final : public GiftOfferWindow {
 public:
  Window_MilitaryExpGift() : GiftOfferWindow(DescOf(W::Window_MilitaryExpGift)) {}

 private:
  void OnInit() override {
    HOTFIX(this);
    GiftOfferWindow::OnInit();
    // Thrown away at every close, the view binds its cells anew at the next opening.
    rewards_.clear();
    for (int i = 1; i <= 10; ++i)
      rewards_.push_back(
          Child(Format("Offer/RewardBg/LayoutHeroList/Item{0}", i))->Require<AwardItemScript1>());
    // A cell that gets no reward stays out of sight.
    for (const Ref<AwardItemScript1>& cell : rewards_) cell->Hide();
    props_ = Cells<TrainGiftPropItem>(*this, "Offer/RewardBg/LayoutItemList/PropItem", 2);
  }

  void OnDrawn() override {
    HOTFIX(this);
    const OfferView& view = View(0);
    const auto drop = GiftModel::Instance().GetGiftDrop(view.offer.Sn());
    if (!view.offer.sell || !drop) return;
    std::vector<Line> others;
    for (const Line& line : offer_rewards::Bonuses(*drop)) {
      if (line.type != kItemBonus) others.push_back(line);
    }
    FillCells(props_, offer_rewards::OfType(offer_rewards::Bonuses(*drop), kItemBonus));
    for (size_t i = 0; i < rewards_.size() && i < others.size(); ++i) {
      rewards_[i]->SetData(others[i].type, others[i].amountType, others[i].amount, 0, kRewardCell,
                           kRewardLayout);
    }
  }

  std::vector<Ref<AwardItemScript1>> rewards_;
  std::vector<Ref<TrainGiftPropItem>> props_;
};

// The ultimate training lists its heroes in rows of five, and its items in cells below them; it
// is opened for one offer, and says so when that offer has no row.
class Window_HeroUltimateTrainGift final : public GiftOfferWindow {
 public:
  Window_HeroUltimateTrainGift() : GiftOfferWindow(DescOf(W::Window_HeroUltimateTrainGift)) {}

 private:
  void OnInit() override {
    HOTFIX(this);
    GiftOfferWindow::OnInit();
    // Every item cell of the list, shown or not, in their order; a view made anew binds anew.
    props_.clear();
    Child("Offer/body/bottom_list")->Walk([this](Node& node) {
      if (const Ref<TrainGiftPropItem> cell = node.Get<TrainGiftPropItem>()) props_.push_back(cell);
    });
  }

  // The first cells take the items; the others are left as they are.
  void OnDrawn() override {
    HOTFIX(this);
    const OfferView& view = View(0);
    const auto drop = GiftModel::Instance().GetGiftDrop(view.offer.Sn());
    if (!view.offer.sell || !drop) return;
    const std::vector<Line> items =
        offer_rewards::OfType(offer_rewards::Bonuses(*drop), kItemBonus);
    for (size_t i = 0; i < props_.size() && i < items.size(); ++i) {
      props_[i]->Init();
      props_[i]->SetData(items[i].amountType, items[i].amount);
    }
  }

  void OnData() override {
    HOTFIX(this);
    GiftOfferWindow::OnData();
    const auto* param = Data().If<GiftOfferParam>();
    if (param && !ConfSell::Get(param->giftId))
      LogError("hero ultimate gift config is null , config sn = {}", param->giftId);
  }

  std::vector<Ref<TrainGiftPropItem>> props_;
};

}  // namespace

namespace gift_windows {

void RegisterTrainingWindows() {
  RegisterComponent<TrainGiftHeroItem>("TrainGiftHeroItem");
  RegisterComponent<TrainGiftPropItem>("TrainGiftPropItem");
  BindWindow<Window_HeroTrainGift>(W::Window_HeroTrainGift);
  BindWindow<Window_HeroTrainGift>(W::Window_HeroGift, W::Window_HeroGift);
  BindWindow<Window_MilitaryExpGift>(W::Window_MilitaryExpGift);
  BindWindow<Window_HeroUltimateTrainGift>(W::Window_HeroUltimateTrainGift);
}

}  // namespace gift_windows
