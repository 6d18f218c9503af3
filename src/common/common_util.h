// The game helpers that several features share. Each base holds the helpers of one topic.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/icon_util.h"
#include "common/list_preferences.h"
#include "common/notice_texts.h"
#include "common/portrait_effects.h"
#include "engine/base/callback.h"
#include "engine/base/geometry.h"
#include "engine/base/ptr.h"
#include "engine/controls/virtual_list.h"
#include "protocol/messages_fwd.h"
#include "util/text_util.h"

struct ConfHeroEvolve;

struct CommonUtil : TextUtil, NoticeTexts, IconUtil, PortraitEffects, ListPreferences {
  // --- The shop ---
  static int CreateRandSeed();
  // The client's own number for a store purchase: the local time and six random digits.
  static std::string CreateOrderNo();
  // The web shop's address for this player.
  static std::string GetVoucherUrl();
  // Seconds until the next rewarded video; 0 or less means now.
  static int GetRewardVideoEndTime();

  // --- The device ---
  // The server's id of the device's language.
  static std::string GetLanguageFromSDK();
  // The notch's two insets. Throws when the platform's text is not two numbers.
  static Vec2 GetSafeAreaValue();
  static std::string GettOSStreamingAssetsPath();
  static std::string GettOSPersistentDataPath();
  static std::string GetOSDataPath();
  static std::string GetOSFilePath(std::string file_path) { return file_path; }

  // --- Game values ---
  static int GetTeamPowerByHeros(const std::vector<msg::DMatchHero>& heroes);
  static float GetDropAniTime(int star);
  static int GetItemStarSound(int star);
  static int GetMaxBTEnergy();
  static int GetMaxBTNewEnergy();
  static int GetMaxEvolve(int star);
  static Ptr<const ConfHeroEvolve> GetConfHeroEvolve(int relation, int star, int grade);
  // For a long list; `create_after` is how far past the view's end rows are made.
  static VirtualList::Settings GetSuperListViewInitParam(float create_after);

  // --- Messages and dialogs ---
  static void ClearRedPoint(int type);
  // An info line, except during a battle.
  static void PbMsgLog(std::string_view start, std::string_view end);
  // Says that the platform's login failed, and tries it again.
  static void ReSdkLogin();
  static void ShowAllianceTwiceNotarizeOneOK(std::string title, std::string text,
                                             std::string ok_key, Action on_ok);
  static void ShowMineErrorTip(int error_code);
};
