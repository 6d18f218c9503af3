// A counter of the player's gems, food or iron. A tap explains it, and its plus leads to the shop.
//
//   <Row name="Resources" style="resource-bar"/>
//   <GameButton name="Gems" style="gem-counter"/>
#pragma once

#include "engine/base/callback.h"
#include "engine/scene/component.h"

class GameButton;
class Label;
class Slider;

class ResourcesItem final : public Component {
 public:
  enum class ResourceType { Gem, Food, Iron };

  // It does this by itself when it is shown and when an amount changes.
  void UpdateValue();

  void Describe(Fields& fields) override;

  ResourceType Type = ResourceType::Gem;
  // Opened, without data, when the player leaves the shop.
  int HostWindowId = 0;
  // Runs in the place of that. See OpenGemShop for whom it may belong to.
  Action OnShopClose;

 private:
  void OnEnable() override;
  void OnStart() override;
  void ShowTip();
  void OpenShop() const;

  Ref<Slider> slider;
  Ref<Label> txtValue;
  Ref<GameButton> btnBuy;
};
