/*
 * Keeps one message per player with the levels passed and the chapter boxes claimed, and answers
 * questions about progress by searching it. PassLevel adds a level once and raises "level passed",
 * on which other rules build, such as the boon and the chapter tasks. A box claim reads the same
 * list to see whether its level is passed, then records the chapter beside it.
 */
#include "sandbox/server/rules/campaign.h"

#include <algorithm>

#include "campaign/model/level_info.h"
#include "config/tables/conf_chapter_list.h"
#include "config/tables/conf_level_info.h"
#include "protocol/campaign.pb.h"
#include "sandbox/server/rules.h"

namespace sandbox {
namespace {

msg::SCStageLevelInfoInit& Progress(Player& player) {
  return player.State<msg::SCStageLevelInfoInit>();
}

msg::SCObtainChapterBoxReward ClaimBox(Player& player,
                                       const msg::CSObtainChapterBoxReward& request) {
  msg::SCObtainChapterBoxReward reply;
  reply.setResult(false);
  player.IfRefused(reply);
  const auto chapter = ConfChapterList::Get(request.getChapterId());
  Require(chapter && HasPassed(player, chapter->chapterBoxUnlock), "the box is locked");
  Require(std::ranges::count(Progress(player).getChapterBoxRewards(), chapter->sn) == 0,
          "the box has been claimed");
  // Recorded before the drop is granted, so that the same box is refused the next time.
  Progress(player).addChapterBoxRewards(chapter->sn);
  reply.setResult(true);
  reply.setChapterId(chapter->sn);
  reply.setDropInfo(player.Grant(RollDrop(chapter->chapterBoxDropID)));
  return reply;
}

}  // namespace

bool HasPassed(Player& player, int level) {
  const auto& passed = Progress(player).getStageLevels();
  return std::ranges::count(passed, level, &msg::DStageLevel::getLevelId) > 0;
}

void PassLevel(Player& player, int level) {
  // Keeps the list free of duplicates, on which the counts below rest, and the event from being
  // raised twice for a level.
  if (HasPassed(player, level)) return;
  msg::DStageLevel passed;
  passed.setLevelId(level);
  Progress(player).addStageLevels(passed);
  player.Raise("level passed", level);
}

void PassChapters(Player& player, int first, int last) {
  constexpr int kStagesOfAChapter = 6;
  for (int chapter = first; chapter <= last; ++chapter) {
    // Level ids are built from chapter and stage: chapter 3, stage 2 is 10302. A `first` above
    // `last` passes nothing.
    for (int stage = 1; stage <= kStagesOfAChapter; ++stage)
      PassLevel(player, 10000 + chapter * 100 + stage);
  }
}

int LevelsPassed(Player& player) { return Progress(player).getStageLevels().size(); }

void PushCampaign(Player& player) { player.Send(Progress(player)); }

int OutpostsTaken(Player& player) {
  return std::ranges::count_if(Progress(player).getStageLevels(), [](const auto& passed) {
    // A passed level that the table no longer holds is not counted.
    const auto level = ConfLevelInfo::Get(passed.getLevelId());
    return level && static_cast<LevelType>(level->type) == LevelType::Pvp;
  });
}

void AddCampaignRules(Rules& rules) {
  rules.OnLogin(PushCampaign);
  rules.On(ClaimBox);
}

}  // namespace sandbox
