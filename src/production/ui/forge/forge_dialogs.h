// The small windows of the forge: what a research or an item costs, what more would cost when the
// queue cannot grow, and what was just researched or collected.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "assets/icons/icon_type.h"
#include "home/model/exchange.h"
#include "production/params.h"
#include "production/ui/cost_cells.h"
#include "ui/framework/ui_window.h"

class CraftData;

// Checks the costs, then sends the research or production, or hands a shortfall to the payment.
class Window_BuildCraftConsume final : public ConsumeWindow {
 public:
  using Param = BuildCraftConsumeParam;

  Window_BuildCraftConsume();

 private:
  void OnInit() override;
  void OnData() override;

  void UpdateView();
  void OnConfirmClick() override;
  bool ConfirmCraft();
  bool ConfirmResearch();
  int BuildingId() const;
  // When the gem shop that a shortage led to closes. Its body, if any, is the script layer's.
  void CloseShopCallback();

  CraftConsumeType m_ConsumeType = CraftConsumeType::None;
  std::shared_ptr<msg::SCBuildingCraft> m_SCBuildingCraft;
  Ptr<const ConfCraftFormula> m_ConfCraftFormula;
};

// What one more item would take, against what the row's reservations leave.
class Window_CraftCostConsumeTip final : public CostTipWindow {
 public:
  using Param = std::shared_ptr<CraftData>;

 private:
  void OnData() override;

  std::shared_ptr<CraftData> m_CraftData;
};

// The picture and name of a result. Both buttons close it.
class CraftResultWindow : public UIWindow {
 protected:
  // Where the template has the picture, the label of the name, and the slot that an item lies in
  // with the row of its stars.
  explicit CraftResultWindow(std::string icon = "Rect_Item/Icon",
                             std::string name = "Rect_Item/Title/Num",
                             std::string frame = "Rect_Item/Glow/Frame",
                             std::string stars = "Rect_Item/Icon/Rect_Stars")
      : icon_(std::move(icon)),
        name_(std::move(name)),
        frame_(std::move(frame)),
        stars_(std::move(stars)) {}

  void OnInit() override;
  // An item's result lies in the slot of its star grade, with its stars, and names it in capitals;
  // a trained hero's
  // or artifact's name stands as it is, in the template's frame.
  void ShowResult(int item_sn, const std::string& name);
  void ShowResult(IconType type, std::string_view icon, const std::string& name);
  virtual void OnConfirm();

 private:
  std::string icon_;
  std::string name_;
  std::string frame_;
  std::string stars_;
};

// Takes the formula's sn.
class Window_BuildCraftResearchDone final : public CraftResultWindow {
  void OnData() override;
};

class Window_BuildCraftDone final : public CraftResultWindow {
 public:
  using Param = BuildCraftDoneParam;

 private:
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;
  void OnConfirm() override;

  int m_ItemId = 0;
  int m_ItemNum = 1;
};
