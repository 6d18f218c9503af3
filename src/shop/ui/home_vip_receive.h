// The VIP's pet in the home city: a winged horse that stands there while VIP runs or has just run
// out. A gem balloon over it collects the day's reward; a tap greets, or leads to the VIP window
// when VIP is ending or has ended.
#pragma once

#include <memory>
#include <string>

#include "assets/record_unload_assets_table.h"
#include "engine/base/strings.h"
#include "engine/scene/component.h"
#include "shop/model/shop_model.h"

class BuildingBalloonMgr;
class HomeScreenElement;
class Label;
class SkeletonBody;

class HomeVipReceive final : public Component {
 public:
  HomeVipReceive();
  ~HomeVipReceive() override;

  VipState State() const { return m_VipState; }

  void Describe(Fields& fields) override;

 private:
  // The home screen shows and hides the pet's node as it opens and closes.
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void Open();
  void Close();
  void SetVipState();
  void SetVipModel();
  void UpdateView();
  void SetModelAnimation(const std::string& animationName, bool loop);
  void OnModelClick();
  void HarvestGem(const msg::SCObtainVipDailyReward& reply);
  void OnVipupdate();

  Ref<Node> Rect_Model;
  Ref<Node> Rect_Effect;
  Ref<HomeScreenElement> HomeScreenElement_Model;
  Ref<Label> Text_Title;
  Ref<Node> Rect_Time;
  Ref<Label> Text_Time;
  // Where the count-down stands under the pet when nothing is in its way.
  Vec2 time_place_{};

  std::string m_ModelName;
  Ref<SkeletonBody> body_;
  bool m_IsClickModel = false;
  VipState m_VipState = VipState::None;
  bool m_IsPlayAnimation = false;
  Ref<Node> m_BodyEffect1;
  Ref<Node> m_BodyEffect2;
  Ref<Node> m_BodyEffect3;
  std::unique_ptr<BuildingBalloonMgr> m_BalloonMgr;
  bool started_ = false;
  RecordUnloadAssetsTable need_unload_;
  // Each effect is loaded, and recorded for release, the first time it is shown, and copied at
  // every opening after.
  StringMap<Asset> effects_;
  Scope open_;
};
