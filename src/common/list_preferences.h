// The list orders and the chat channel that the device remembers. Reach them through CommonUtil.
#pragma once

#include <string_view>

#include "heroes/model/hero_list_sort_type.h"

enum class TroopListSortType { Rarity, Element };
enum class ArtifactSortType { Power, Element, Name };

// Chat channels travel as plain numbers.
struct ChatType {
  enum : int { ROOMCHAT = 1, ALLIANCECHAT = 2 };
};

// A choice that is missing or unknown reads as the first of its kind.
struct ListPreferences {
  static constexpr char saveHeroListTypeName[] = "SaveHeroListType";
  static constexpr char saveTroopListTypeName[] = "SaveTroopListType";
  static constexpr char PreChatType[] = "chat_type";

  static HeroListSortType GetHeroListSortType();
  static void SetHeroListSortType(HeroListSortType type);
  static TroopListSortType GetTroopListSortType();
  static void SetTroopListSortType(TroopListSortType type);
  // Each artifact list has a key of its own.
  static ArtifactSortType GetArtifactSortType(std::string_view key);
  static void SetArtifactSortType(std::string_view key, ArtifactSortType type);

  // Always the room for a player without an alliance.
  static int GetPreChatType();
  static void SetPreChatType(int type);
};
