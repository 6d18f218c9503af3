// Starts the tutorial's battles from its dialog. When the dialog's next or skip leads to a step
// that begins a battle, the battle is prepared, and once its assets are in, that step becomes the
// current one and the battle screen opens.
#pragma once

#include "engine/base/lifetime.h"

struct ConfGuideClient;

class GuideBattleCheck final : public Object {
 public:
  // While a dialog is shown. Closing forgets the battle that it was preparing.
  void Open();
  void Close();

  // True when `guideId` begins a battle, or one is being prepared already.
  bool CheckToBattle(int guideId);
  bool CheckToLocalGuideBattle(const ConfGuideClient& row);
  bool CheckToChapterBattle(const ConfGuideClient& row);

  void loadjAssetBeforeBattle();
  void startUtRotation(float progress, int failCount) {}
  void handleOnLoadAssetFinished(bool isSucceed);

  bool IsPending() const { return toBattleGuideId >= 1; }
  int toBattleGuideId = -1;
  int toBattleLevelId = 0;

 private:
  Scope whileOpen;  // The listener and the preload of the dialog that is shown.
};
