// Drives the first tutorial and the short guides that features start. A guide is a chain of rows of
// ConfGuideClient, and one step is current at a time. A window offers what a step points at, and
// says when the player has done it:
//
//   GuideManager::Instance().Add(290004, card);
//   GuideManager::Instance().NextIfGuide();
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/ptr.h"
#include "engine/scene/node.h"
#include "guide/model/client_set.h"
#include "guide/model/guide_id.h"
#include "guide/model/guide_overlays.h"

struct ConfGuideClient;

class GuideManager final : public SimpleSingleton<GuideManager> {
 public:
  // After each login, once the home screen is on its way.
  void Init();
  // Each frame.
  void Update();

  // 0 while no guide runs.
  int Id() const { return nowId; }
  bool IsGuide() const { return nowId > 0; }
  bool IsAccwiz() const { return nowId > GuideId::kLastTutorialStep; }
  bool IsForceGuide() const;
  bool IsLocalGuideBattle() const;
  bool IsChapterMissionGuide() const {
    return nowId >= GuideId::kFirstMissionStep && nowId <= GuideId::kLastMissionStep;
  }

  // ---- Targets

  // Without a callback, an earlier one of the step stays.
  void Add(int id, Ref<Node> obj, Action callBack = {});
  void Remove(int id);
  // A target that has been destroyed does not count.
  bool Contains(int id) const;
  // These two concern the current step.
  Ref<Node> GetGuideTf() const;
  void GuideCallback() const;
  void RefreshGuideTarget();
  // Blocks all input, or lets it through again.
  void TransparentCover(bool active);
  // Taps on `area` reach it through the cover, until it is gone or another area, or none, is let
  // through.
  void LetThrough(Ref<Node> area);

  // Whether the current step waits behind the cover for a feature or its clock.
  bool IsTransparentCover() const;

  // ---- The battle board, which the battle asks during the tutorial's fights

  // Whether the move to be made now, or the next one, is one that a step shows.
  bool IsMatchOperate() const;
  bool IsNextMatchOperate() const;
  // False for the cells of the gesture being shown.
  bool IsCanMove(int x, int y) const;
  const std::optional<GuideBattleData>& BattleData() const { return guideBattleData; }

  // ---- Steps

  void SetGuideId(int guideId);
  // These two do nothing until the current step has been presented.
  void Next();
  void Skip();
  // For the features' "the player has done it".
  void NextIfGuide();
  // Reports the steps that a skip from `id` passes over.
  static void SkipSendEvent(int id);
  void RemoveGuide();
  // Also forgets the targets, and does not run a function guide's callback.
  void Clear();
  // Ends the first tutorial for good and tells the server, as its switch or a tester asks. The
  // switch also saves the step that a skip leads to.
  void AbandonTutorial(bool bySwitch);

  // How the overlays are made, once, at the first Init.
  static void SetOverlayMaker(GuideOverlayMaker maker);
  GuideMaskOverlay* Mask() const;
  GuideDialogOverlay* Dialog() const;

  static void SendGuideEvent(int sn);
  static void SendGM();

  // ---- Function guides and saved progress (guide_progress.cpp)

  // Starts the guide unless the player has had it. The callback runs when it ends, or at once for
  // one that was had.
  bool SetAccwiz(int accwizId, Action callback = {});
  // The same, once for each player of this device.
  bool SetLocalAccwiz(int accwizId, Action callback = {});
  void ForceAccwize(int accwizId, Action callback = {});
  bool IsCompleteAccwiz(int accwizId) const;
  static bool IsCompleteSpecialFromServerRecord(int guideId);
  void ResetAccwiz(int accwizId);
  // True when some of the story's art had to be requested.
  static bool StoryResourceDownload(int guideId);

  // Takes the record that came with the login.
  void HandleClientSet(const std::string& json);
  static void SetGuideSpecialId(int specialId);
  // After a reconnect: reports an offline tutorial that was played to its end.
  void CheckOfflineGuideComplete();
  // The device's keys, for this player, of the offline tutorial's saved step and of its abandon.
  static std::string SaveOfflineGuideId();
  static std::string GuideJumpOverKey();

 private:
  void CheckGuideId();
  int GetGuideId(int id);
  void CheckGuide();
  void Present(const ConfGuideClient& row);
  // A function guide whose shown step has lost its target is given a moment for it to come back,
  // and else put away.
  void CheckTargetStillThere();
  void PresentGesture(const ConfGuideClient& row);
  void ShowMessage(const ConfGuideClient& row);
  void StartCoverClock(float seconds);
  void Enter(int step);
  void Finish(const ConfGuideClient& last);
  // An offline tutorial that ends here tells the server so, unless it has heard of it.
  void ReportOfflineGuideEnd() const;

  void SendGuideInfoToServer(int guideId);
  void SendGuideInfo(int guideId);
  void SendAccwizInfo(int accwizSignId);
  void SaveClientSet() const;
  bool HasSigns() const { return clientSet && clientSet->CompleteAccwizList; }
  std::vector<int>& Signs();

  std::unique_ptr<GuideMaskOverlay> guideMask;
  std::unique_ptr<GuideDialogOverlay> guideDialog;
  std::map<int, Ref<Node>> objDic;
  std::map<int, Action> callBackDic;
  int nowId = 0;
  Ptr<const ConfGuideClient> nowData;  // The step that was last presented.
  std::optional<ClientSet> clientSet;
  Action accwizeCallback;
  std::optional<GuideBattleData> guideBattleData;
  Scope coverClock;             // The listener of the cover's clock, for one step.
  double targetGoneSince = -1;  // Game time since which the shown step has had no target.
};
