/*
 * Registers the gallery's artifact entries: inventory, info, level-up, evolve, their results and
 * the growth animation. Each entry pairs a window with steps that drive the player, and variants
 * tell apart entries of the same window. The steps take artifacts from two sources: Owned looks
 * one up in the player's model, while Display builds one that the player does not hold. Result
 * windows open straight from a before and an after artifact, so no growth request has to be played
 * through first.
 */
#include <string>

#include "artifacts/model/artifact_growth.h"
#include "artifacts/model/artifact_model.h"
#include "artifacts/params.h"
#include "config/tables/conf_artifacts.h"
#include "sandbox/server/units.h"
#include "tools/gallery/gallery.h"

namespace {

constexpr int kInventory = WindowType::Window_ArtifactInventory;
constexpr int kInfo = WindowType::Window_ArtifactInfo;
constexpr int kLevelUp = WindowType::Window_ArtifactLevelUp;
constexpr int kLevelUpResult = WindowType::Window_ArtifactLevelUpResult;
constexpr int kEvolve = WindowType::Window_ArtifactEvolve;
constexpr int kEvolveResult = WindowType::Window_ArtifactEvolveResult;

// The finest of the player's artifacts: the sword of the starting stock.
ArtifactPtr Owned(int sn) {
  // Matches on Sn, not Id: of several copies the first in the model's list is returned.
  for (const ArtifactPtr& artifact : ArtifactModel::Instance().GetArtifactDatas()) {
    if (artifact->Sn == sn) return artifact;
  }
  // The result steps read through the pointer at once, so the account they run on has to hold
  // 5101, 4201 and 2690.
  return nullptr;
}

// Makes a new object on each call and leaves ArtifactModel alone, so a caller may change its level
// or Exp without touching the player's own artifact.
ArtifactPtr Display(int sn, int level, int rank) {
  const auto artifact = std::make_shared<ArtifactData>();
  artifact->SetArtifactDataBySn(sn, level, rank);
  return artifact;
}

void GiveEveryArtifact(Driver& player) {
  player.Give([](sandbox::Player& account) {
    // Added to what the account already holds. The numbers that other entries look up with Owned
    // (5101, 4201, 2690) are not among these.
    for (const int sn : {3101, 3201, 3301, 4101, 4401, 4501, 5201, 5301, 5401, 5501, 1690}) {
      sandbox::Artifacts::Add(account, sandbox::NewArtifact(sn));
    }
  });
}

// Naming the parameter's type here lets callers pass a bare braced list of fields.
void OpenInfo(Driver& player, ArtifactInfoParam param) { player.Open(kInfo, std::move(param)); }

// Taps the material card at `slot` of the list of a growth window.
void PickMaterial(Driver& player, int slot) {
  // Slot 5, for example, gives "ArtifactItem2[5]/GameButton_Bg".
  player.Click("ArtifactItem2[" + std::to_string(slot) + "]/GameButton_Bg");
}

void OpenLevelUp(Driver& player) { player.Open(kLevelUp, ArtifactLevelUpParam{Owned(5101)}); }

// The sword fed two pieces of material, as the server would leave it: up the levels that they pay
// for, with the rest of their experience.
void OpenLevelUpResult(Driver& player) {
  const auto used = std::make_shared<std::map<int, ArtifactPtr>>();
  ArtifactList materials;
  for (const int sn : {4201, 2690}) {
    (*used)[Owned(sn)->Id] = Owned(sn);
    materials.push_back(Owned(sn));
  }
  const ArtifactPtr old = Owned(5101);
  // The gain is worked out from the old artifact and the materials' summed supply; `old` itself is
  // the player's own object and must stay as it is.
  const LevelGain gain = WalkLevels(*old, SupplyExp(materials, old->ConfArtifacts->relation));
  // The gain counts levels, not the level reached, so it is added to the old one. Rank does not
  // change by feeding.
  const ArtifactPtr now = Display(5101, old->Level + gain.levels, old->Rank);
  // Display takes no experience, so the remainder is set afterwards.
  now->Exp = gain.remainder;
  player.Open(kLevelUpResult, ArtifactGrowthResultParam{old, now, used});
}

// A three-star artifact a step below its top, fed the player's experience material: the feeding
// takes it up its last level.
void OpenTopLevelResult(Driver& player) {
  const ArtifactPtr material = Owned(2690);
  const auto used = std::make_shared<std::map<int, ArtifactPtr>>();
  (*used)[material->Id] = material;
  const ArtifactPtr old = Display(3101, 19, 0);
  // Set before the walk, which starts from `old` as it stands here.
  old->Exp = 300;
  const LevelGain gain = WalkLevels(*old, SupplyExp({material}, old->ConfArtifacts->relation));
  // With a gain of one level this is 19 + 1 = 20.
  const ArtifactPtr now = Display(3101, old->Level + gain.levels, old->Rank);
  now->Exp = gain.remainder;
  player.Open(kLevelUpResult, ArtifactGrowthResultParam{old, now, used});
}

void AddLevelUpEntries(Gallery& gallery) {
  gallery.Window(kLevelUp, OpenLevelUp);
  gallery
      .Window(kLevelUp,
              [](Driver& player) {
                OpenLevelUp(player);
                PickMaterial(player, 0);
                PickMaterial(player, 5);
                player.Wait(1);
              })
      .Variant("picked");
  gallery.Window(kLevelUpResult, OpenLevelUpResult);
  gallery.Window(kLevelUpResult, OpenTopLevelResult).Variant("top");
}

// The horn of the starting stock has a copy to evolve with.
void OpenEvolve(Driver& player) { player.Open(kEvolve, ArtifactEvolveParam{Owned(4201)}); }

void AddShowEntry(Gallery& gallery) {
  // Being constexpr, it can be used in the lambda without a capture.
  constexpr int kShow = WindowType::Window_ArtifactAnimation;
  gallery.Window(kShow, [](Driver& player) {
    player.Open(kShow, ArtifactAnimationParam{Owned(5101), {Owned(4201), Owned(2690)}, {}});
    player.Wait(0.6);
  });
}

void AddEvolveEntries(Gallery& gallery) {
  gallery.Window(kEvolve, OpenEvolve);
  gallery
      .Window(kEvolve,
              [](Driver& player) {
                OpenEvolve(player);
                PickMaterial(player, 0);
              })
      .Variant("picked");
  gallery.Window(kEvolveResult, [](Driver& player) {
    // The same artifact at level 20 on both sides, rank 1 before and 2 after, with no used
    // materials passed.
    player.Open(kEvolveResult,
                ArtifactGrowthResultParam{Display(5101, 20, 1), Display(5101, 20, 2), {}});
  });
}

}  // namespace

void AddArtifactsEntries(Gallery& gallery) {
  AddLevelUpEntries(gallery);
  AddEvolveEntries(gallery);
  AddShowEntry(gallery);
  gallery.Window(kInventory);
  // The artifacts are handed over as preparation, apart from the showing itself.
  gallery.Window(kInventory).Given(GiveEveryArtifact).Variant("full");
  gallery
      .Window(kInventory,
              [](Driver& player) {
                // An entry with its own steps opens the window itself, before it taps anything in
                // it.
                player.Open(kInventory);
                player.Click("GameButton_SortSelect");
              })
      .Variant("sort");

  gallery.Window(kInfo, [](Driver& player) {
    OpenInfo(player, {.ArtifactInfoType = ArtifactInfoType::AIT_Two,
                      .ArtifactData = Owned(5101),
                      .IsShowLock = true});
  });
  gallery
      .Window(kInfo,
              [](Driver& player) {
                // Both callbacks do nothing, but they are set, unlike in the other info entries.
                OpenInfo(player, {.ArtifactInfoType = ArtifactInfoType::AIT_One,
                                  .ArtifactData = Display(5401, 40, 4),
                                  .OKClick = {Owner::Forever(), [] {}},
                                  .OKAllClick = {Owner::Forever(), [] {}},
                                  .CurteamID = 1201});
              })
      .Variant("max");
  gallery
      .Window(kInfo,
              [](Driver& player) {
                OpenInfo(player, {.ArtifactInfoType = ArtifactInfoType::AIT_One,
                                  .ArtifactData = Display(4301, 1, 0),
                                  .IsShowLock = true,
                                  .IsFromSummon = true});
              })
      .Variant("summon");
  // Only the artifact is given; the other fields keep their defaults.
  gallery.Window(kInfo, [](Driver& player) { OpenInfo(player, {.ArtifactData = Owned(2690)}); })
      .Variant("material");
  gallery
      .Window(kInfo,
              [](Driver& player) {
                OpenInfo(player, {.ArtifactInfoType = ArtifactInfoType::AIT_Two,
                                  .ArtifactData = Owned(5101),
                                  .IsShowLock = true});
                player.Click("GameButton_Attack");
              })
      .Variant("tip")
      .Once();
}
