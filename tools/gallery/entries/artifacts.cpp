#include "artifacts/model/artifact_model.h"
#include "artifacts/params.h"
#include "sandbox/server/units.h"
#include "tools/gallery/gallery.h"

namespace {

constexpr int kInventory = WindowType::Window_ArtifactInventory;
constexpr int kInfo = WindowType::Window_ArtifactInfo;

// The finest of the player's artifacts: the sword of the starting stock.
ArtifactPtr Owned(int sn) {
  for (const ArtifactPtr& artifact : ArtifactModel::Instance().GetArtifactDatas()) {
    if (artifact->Sn == sn) return artifact;
  }
  return nullptr;
}

ArtifactPtr Display(int sn, int level, int rank) {
  const auto artifact = std::make_shared<ArtifactData>();
  artifact->SetArtifactDataBySn(sn, level, rank);
  return artifact;
}

void GiveEveryArtifact(Driver& player) {
  player.Give([](sandbox::Player& account) {
    for (const int sn : {3101, 3201, 3301, 4101, 4401, 4501, 5201, 5301, 5401, 5501, 1690}) {
      sandbox::Artifacts::Add(account, sandbox::NewArtifact(sn));
    }
  });
}

void OpenInfo(Driver& player, ArtifactInfoParam param) { player.Open(kInfo, std::move(param)); }

}  // namespace

void AddArtifactsEntries(Gallery& gallery) {
  gallery.Window(kInventory);
  gallery.Window(kInventory).Given(GiveEveryArtifact).Variant("full");
  gallery
      .Window(kInventory,
              [](Driver& player) {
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
