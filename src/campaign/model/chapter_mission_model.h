// The tasks of the current chapter, as the server last reported them, and the requests that claim
// their rewards and the chapter's own. The server answers every request with a new report.
#pragma once

#include <memory>

#include "campaign/model/mission_model.h"
#include "protocol/campaign.pb.h"

// The objectives of chapter tasks that the client acts on.
enum class ChapterMissionType { UseSupplyItem = 9, ViewHeroTalent = 107 };

class ChapterMissionModel final : public DataDictionary<int, MissionPtr>,
                                  public SimpleSingleton<ChapterMissionModel> {
 public:
  // Null without a report.
  const msg::SCSyncChapterInfo* ChapterInfo() const;
  void SetChapterInfo(const msg::SCSyncChapterInfo& value);
  // A report of another chapter replaces the one held; one of the same chapter is merged into it.
  void SetNewChapterInfo(bool isNewChapter, const msg::SCSyncChapterInfo& newValue);

  struct RedDot {
    int count = 0;
    bool canGetChapterAward = false;
  };
  RedDot GetRedDotCount() const;
  void ShowBonusUI(const msg::DDropInfo& dropInfo, bool isNewChapter);
  bool IsHasViewTalentTask() const;

  void CSChapterTaskAward(int taskSn);
  void CSChapterAward();
  void CSViewHeroTalent();
  void ClearData();

  int CompleteMissionNum = 0;
  int CompleteMissionClaimedNum = 0;

 private:
  std::unique_ptr<msg::SCSyncChapterInfo> chapter_;
};
