// The kinds of asset, and everything in which one kind differs from another.
#pragma once

#include <array>
#include <limits>
#include <string_view>

#include "assets/loading/asset.h"
#include "assets/loading/load_types.h"

// The numbers are positions in kAssetTypes, which InfoOf indexes directly, so they must run from 0
// without gaps and in the order of the rows. HeroPic, at 3, finds the fourth row. A new kind needs
// a number here, a row at the same position and a larger array size.
enum class AssetType {
  FirstLoad = 0,
  ExcelDataBytesFile = 1,
  IconObjectDictionary = 2,
  HeroPic = 3,
  MonsterPic = 4,
  SummonAddPic = 5,
  ArtifactSkeleton = 6,
  GameUI = 7,
  BattleScreen = 8,
  ParticleForBattle = 9,
  ParticleForUI = 10,
  Skeleton = 11,
  Music = 12,
  Sound = 13,
};

// One row of kAssetTypes. The texts are views, so they must point at storage that lasts as long as
// the program, such as literals.
struct AssetTypeInfoAttribute {
  // Rows that give no maxCount, such as MonsterPic and Music, get this value.
  static constexpr int kUnbounded = std::numeric_limits<int>::max();

  AssetType type;
  std::string_view name;
  std::string_view AssetPath;
  // Kept apart from AssetPath because loads pass the path and the extension as separate arguments.
  // Empty for FirstLoad.
  std::string_view Extension;
  // Goes along with each load that LoadAssetManager starts. The receiver has to ask Asset::As for
  // the matching type: GameUI loads as a Template, so As<Texture>() on it gives null.
  AssetClass loaded_as;
  int maxCount = kUnbounded;  // A guide figure; no cache is trimmed to it.
};

// clang-format off
inline constexpr std::array<AssetTypeInfoAttribute, 14> kAssetTypes = {{
    {AssetType::FirstLoad,            "FirstLoad",            "GameAssets/FirstLoad/{0}",            "",                 AssetClass::Bundle},
    {AssetType::ExcelDataBytesFile,   "ExcelDataBytesFile",   "GameAssets/ExcelData/{0}",            ".bytes",           AssetClass::Text},
    {AssetType::IconObjectDictionary, "IconObjectDictionary", "GameAssets/IconObjectDictionary/{0}", kTemplateExtension, AssetClass::Atlas},
    {AssetType::HeroPic,              "HeroPic",              "GameAssets/HeroPic/{0}",              kPictureExtension,  AssetClass::Texture,   15},
    {AssetType::MonsterPic,           "MonsterPic",           "GameAssets/MonsterPic/{0}",           kPictureExtension,  AssetClass::Texture},
    {AssetType::SummonAddPic,         "SummonAddPic",         "GameAssets/SummonAddPic/{0}",         kPictureExtension,  AssetClass::Texture,   50},
    {AssetType::ArtifactSkeleton,     "ArtifactSkeleton",     "GameAssets/ArtifactSkeleton/{0}",     kPictureExtension,  AssetClass::Texture,   50},
    {AssetType::GameUI,               "GameUI",               "GameAssets/UI/{0}",                   kTemplateExtension, AssetClass::Template,  25},
    {AssetType::BattleScreen,         "BattleScreen",         "GameAssets/BattleScreen/{0}",         kPictureExtension,  AssetClass::Texture,   150},
    {AssetType::ParticleForBattle,    "ParticleForBattle",    "GameAssets/EffectForBattle/{0}",      kTemplateExtension, AssetClass::Template,  150},
    {AssetType::ParticleForUI,        "ParticleForUI",        "GameAssets/EffectForUI/{0}",          kTemplateExtension, AssetClass::Template,  20},
    {AssetType::Skeleton,             "Skeleton",             "GameAssets/Skeleton/{0}",             kTemplateExtension, AssetClass::Template,  150},
    {AssetType::Music,                "Music",                "GameAssets/Music/{0}",                kAudioExtension,    AssetClass::AudioClip},
    {AssetType::Sound,                "Sound",                "GameAssets/Sound/{0}",                kAudioExtension,    AssetClass::AudioClip, 60},
}};
// clang-format on

// Throws for a number that names no kind.
constexpr const AssetTypeInfoAttribute& InfoOf(AssetType type) {
  // The cast makes a negative number huge, so at() rejects it with std::out_of_range, just as it
  // rejects 14 and above.
  return kAssetTypes.at(static_cast<std::size_t>(type));
}
