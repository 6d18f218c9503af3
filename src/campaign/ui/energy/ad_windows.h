// The windows around a campaign battle that offer a rewarded ad: more energy when it has run out,
// and the energy of a lost battle back.
#pragma once

#include "common/energy_type.h"
#include "engine/base/ptr.h"
#include "platform/ads/ad_net_manager.h"
#include "ui/framework/ui_window.h"

struct OutOfEnergyParam {
  EnergyType energyType = EnergyType::PveEnergy;
  int goBackWindow = 0;  // Opened again when the shop that this window led to closes.
  Payload Data;
};

struct PveGiveUpAdParam {
  int Id = 0;  // The level that was lost.
};

// A window with a button that plays an ad of one kind, and a spinner on it while none is ready.
class RewardedAdWindow : public UIWindow {
 protected:
  // `finishNote` names the window in the line that a watched ad writes; empty writes none.
  RewardedAdWindow(int adType, std::string watchButton, std::string finishNote = "");

  void BindWatch();
  // Checks the ad now and then while the window is open.
  void WatchWhileOpen();
  // While open, plays this window's kind of ad once the server lets it start, and claims its
  // reward when it has been watched.
  void PlayWhileOpen();
  void CheckWatchBtnState();
  void OnClickButtonWatch();
  Ref<Node> WatchButton() const;

 private:
  int ad_type_;
  std::string watch_button_;
  std::string finish_note_;
  AdWatchButton press_;
};

class Window_OutOfPveEnergyScript final : public RewardedAdWindow {
 public:
  using Param = OutOfEnergyParam;

  Window_OutOfPveEnergyScript();

  void OnPlayRewardVideo();
  void AdPlayFinish();
  void OnGetAdRewardSuccess(int adType);

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void ShowAdOffer();
  void OnClickButtonBuy();
  void OnClickButtonUse();
  void PlaceButtons(float buttonsX);

  Param param;
};

class Window_PveGiveUpAd final : public RewardedAdWindow {
 public:
  using Param = PveGiveUpAdParam;

  Window_PveGiveUpAd();

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnBack() override;
  void OnClose() override;

  void OnCloseClick();
  void onClose();
  static void GoToHeroList();
  static void gotoSummon();

  Param param;
};
