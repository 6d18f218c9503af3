// The window that the training ground and the artifact furnace share: the building's formulas,
// one row each, two of the player's resources, and what is made and waits. A `Spec` names the
// model, the records, the rows, the resources, the events and the output label:
//
//   struct Spec {
//     using Model, Data, Row, Snapshot, Formulas;
//     static const UnitWindowTokens kTokens[2];
//     static constexpr std::string_view kResearchComplete, kDrawResearch, kAdded, kDrawn,
//         kCancelled;
//     static constexpr char kOutputText[];
//     static constexpr bool kRemovesGuideTargets, kCountsToServerEnd;
//     static Formulas FormulasOf(int level); static std::shared_ptr<Snapshot> Get(int id);
//     static int WorkIndex(int id); static bool HasPreviewRow(int level);
//     static int Waiting(const Snapshot&); static void Collect(int id);
//     static void Bind(Data&, snapshot, level, formula); static CraftState StateOf(const Data&);
//   };
#pragma once

#include <memory>
#include <string_view>

#include "production/params.h"
#include "ui/framework/ui_window.h"

class Label;
class Slider;
class VirtualList;

// One of the two resources above the list.
struct UnitWindowTokens {
  const char* button;
  const char* icon;
  const char* icon_sprite;
  const char* number;
  const char* bar;  // Null for none.
  const char* token;
  int64_t (*capacity)();  // Null for none.
  const char* tip_title;
  const char* tip_text;
  bool tip_shows_capacity_short;  // The capacity as a short number, else as plain digits.
};

template <class Spec>
class UnitBuildingWindow : public UIWindow {
 public:
  using Param = BuildCraftParam;

  bool IsFullScreen() const override { return true; }

 protected:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

 private:
  using Data = typename Spec::Data;

  void InitTokenUI();
  void OnRefreshToken(const Payload& data);
  void FillRow(typename Spec::Row& row, int index);
  void RefreshAllShownItem();
  void ShowSatisticsInfo();
  void ShowOutputInfo(const std::shared_ptr<Data>& data);
  void ClickCollect();
  void ShowTokenTip(int which);

  Param m_Param;
  typename Spec::Formulas formulas_;
  std::shared_ptr<typename Spec::Snapshot> snapshot_;
  std::shared_ptr<Data> data_;
  float _produceCostTime = 0;
  bool m_IsProducingClick = false;
  bool m_IsLongPress = false;
  bool m_IsRefreshToken = false;

  Ref<VirtualList> list_;
  Ref<Label> numbers_[2];
  Ref<Slider> bars_[2];
  Ref<Node> output_;
  Ref<Label> output_text_;
};
