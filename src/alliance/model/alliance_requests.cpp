/*
 * Builds the alliance and alliance war requests and hands them to the network layer. Small
 * templates fill in the ids that many requests share, then each method adds its own fields and
 * sends. Nothing here waits for an answer or changes the alliance records. The only model field
 * written is changeRankType, and the settings and recommendation requests read the model to decide
 * what to include.
 */
#include "alliance/model/alliance_model.h"
#include "engine/base/log.h"
#include "net/net.h"
#include "protocol/league.pb.h"
#include "protocol/league_war.pb.h"
#include "script/hot_fix.h"
#include "util/text_util.h"

namespace {

std::string Filtered(std::string_view text) { return TextUtil::FilterFontSizeTag(text); }

// The request type can't be deduced from the arguments, so callers name it. It must have a
// setLeagueId method.
template <class Request>
Request About(int64_t leagueId) {
  Request request;
  request.setLeagueId(leagueId);
  return request;
}

// Takes the alliance first and the person second, while the public methods below take them the
// other way round. Both are int64_t, so the compiler would not notice a swap.
template <class Request>
Request About(int64_t leagueId, int64_t humanId) {
  Request request = About<Request>(leagueId);
  request.setHumanId(humanId);
  return request;
}

// The war requests name a target and carry no alliance id, hence a separate helper.
template <class Request>
Request Against(int64_t targetId) {
  Request request;
  request.setTargetId(targetId);
  return request;
}

// Fixes the second argument of Net::Send to true for its callers. CSSetJoinWar needs false and so
// calls Net::Send itself.
void Send(const msg_base& request) { Net::Send(request, true); }

}  // namespace

// Sends every setting, since there is no earlier state to compare with. Name and description lose
// their size tags on the way out.
void AllianceModel::CSCreateLeague(const AllianceSettings& settings,
                                   const std::vector<int>& labels) {
  HOTFIX(nullptr, settings, labels);
  msg::CSCreateLeague request;
  request.setName(Filtered(settings.name));
  request.setDescription(Filtered(settings.desc));
  request.setBannerBackgroud(settings.bannerBackgroud);
  request.setBanner(settings.banner);
  request.setNeedRequest(settings.needRequest);
  request.setRequiredTrophies(settings.requiredTrophies);
  request.setLanguage(settings.language);
  request.mutable_labels()->Add(labels.begin(), labels.end());
  Send(request);
}

// Sets only the fields that differ from the player's current alliance. If the trophies go from 400
// to 600 and nothing else changes, the request holds the alliance id and 600. With no change at
// all it is still sent, holding just the id. The local record keeps its old values here.
void AllianceModel::CSLeagueChangeSetting(const AllianceSettings& settings,
                                          const std::string& leagueNotice, bool battleOpen) const {
  HOTFIX(this, settings, leagueNotice, battleOpen);
  // A reference to the model's record, so the comparisons use the values held at the time of the
  // call.
  const AllianceInfo& now = MyAllianceInfo();
  auto request = About<msg::CSLeagueChangeSetting>(now.Id);
  // The text is compared as typed and filtered only when it is put in the request.
  if (settings.name != now.Name) request.setName(Filtered(settings.name));
  if (settings.desc != now.Desc) request.setDescription(Filtered(settings.desc));
  if (settings.bannerBackgroud != now.IconBgId)
    request.setBannerBackgroud(settings.bannerBackgroud);
  if (settings.banner != now.IconId) request.setBanner(settings.banner);
  // The record keeps a type where the request has a flag, so the type is turned back into the flag
  // first. This mirrors the mapping in SetAllianceInfo: InviteOnly is true, anything else false.
  if (settings.needRequest != (now.Type == AllianceType::InviteOnly))
    request.setNeedRequest(settings.needRequest);
  if (settings.requiredTrophies != now.RequiredTrophies)
    request.setRequiredTrophies(settings.requiredTrophies);
  if (settings.language != now.LanguageId) request.setLanguage(settings.language);
  if (leagueNotice != now.LeagueNotice) request.setLeagueNotice(Filtered(leagueNotice));
  if (battleOpen != now.IsWar) request.setBattleOpen(battleOpen);
  Send(request);
}

// Carries the complete list without comparing it with the current labels. Callers must pass the
// labels that stay as well as the new ones.
void AllianceModel::CSLeagueChangeLabel(const std::vector<int>& labels) const {
  HOTFIX(this, labels);
  auto request = About<msg::CSLeagueChangeLabel>(MyAllianceInfo().Id);
  request.mutable_labels()->Add(labels.begin(), labels.end());
  Send(request);
}

void AllianceModel::CSLeagueSearch(const std::string& name) {
  HOTFIX(nullptr, name);
  msg::CSLeagueSearch request;
  request.setName(name);
  Send(request);
}

// The answer does not come back through this call; the method returns as soon as the request is
// handed over.
void AllianceModel::CSGetLeagueInfo(int64_t leagueId) {
  HOTFIX(nullptr, leagueId);
  Send(About<msg::CSGetLeagueInfo>(leagueId));
}

void AllianceModel::CSCanRequest(int64_t leagueId) {
  HOTFIX(nullptr, leagueId);
  Send(About<msg::CSCanRequest>(leagueId));
}

void AllianceModel::CSLeagueRequest(int64_t leagueId, const std::string& content) {
  HOTFIX(nullptr, leagueId, content);
  LogInfo("CSLeagueRequest leagueId: {}", leagueId);
  auto request = About<msg::CSLeagueRequest>(leagueId);
  request.setContent(content);
  Send(request);
}

// Note the crossed arguments: this method receives the applicant first, and About expects the
// alliance first. The reject and kick requests do the same.
void AllianceModel::CSLeagueRequestAccept(int64_t humanId, int64_t leagueId) {
  HOTFIX(nullptr, humanId, leagueId);
  Send(About<msg::CSLeagueRequestAccept>(leagueId, humanId));
}

void AllianceModel::CSLeagueRequestReject(int64_t humanId, int64_t leagueId) {
  HOTFIX(nullptr, humanId, leagueId);
  Send(About<msg::CSLeagueRequestReject>(leagueId, humanId));
}

void AllianceModel::CSLeagueLeave(int64_t leagueId) {
  HOTFIX(nullptr, leagueId);
  LogInfo("CSLeagueLeave leagueId: {}", leagueId);
  Send(About<msg::CSLeagueLeave>(leagueId));
}

void AllianceModel::CSLeagueKick(int64_t humanId, int64_t leagueId) {
  HOTFIX(nullptr, humanId, leagueId);
  Send(About<msg::CSLeagueKick>(leagueId, humanId));
}

void AllianceModel::CSLeagueChangeRank(int64_t humanId, int rank, int64_t leagueId,
                                       AllianceError type) {
  HOTFIX(this, humanId, rank, leagueId, type);
  // Remembers which kind of rank change was asked for, which the request itself does not carry. It
  // is set before sending so that it is in place when an answer arrives. There is one slot, so a
  // second call replaces the first value.
  changeRankType = type;
  auto request = About<msg::CSLeagueChangeRank>(leagueId, humanId);
  request.setRank(rank);
  Send(request);
}

void AllianceModel::CSLeagueDismiss(int64_t leagueId, int64_t leaderId) {
  HOTFIX(nullptr, leagueId, leaderId);
  auto request = About<msg::CSLeagueDismiss>(leagueId);
  request.setLeaderId(leaderId);
  Send(request);
}

void AllianceModel::CSRecommendLeague() const {
  HOTFIX(this);
  msg::CSRecommendLeague request;
  // Lists the ids of the recommendations the model holds now. With none held, the request goes out
  // with an empty list.
  for (const AllianceInfo& shown : RecommendLeagueInfo) request.add_leagueids(shown.Id);
  Send(request);
}

void AllianceModel::CSSetJoinWar(bool joinWar) {
  HOTFIX(nullptr, joinWar);
  msg::CSSetJoinWar request;
  request.setJoinWar(joinWar);
  Net::Send(request, false);
}

// Asks for a lock and records nothing locally. CSReleaseLock must be given the same target to
// refer to the same lock.
void AllianceModel::CSLockTarget(int64_t targetId) {
  HOTFIX(nullptr, targetId);
  Send(Against<msg::CSLockTarget>(targetId));
}

void AllianceModel::CSReleaseLock(int64_t targetId) {
  HOTFIX(nullptr, targetId);
  Send(Against<msg::CSReleaseLock>(targetId));
}

void AllianceModel::CSCanAttackTarget(int64_t targetId) {
  HOTFIX(nullptr, targetId);
  Send(Against<msg::CSCanAttackTarget>(targetId));
}

void AllianceModel::CSAttackTarget(int64_t targetId) { HOTFIX(nullptr, targetId); }

void AllianceModel::CSLeagueWarBattle(const std::vector<msg::DWarBattleHero>& heros,
                                      int64_t targetId, int ident) {
  HOTFIX(nullptr, heros, targetId, ident);
  auto request = Against<msg::CSLeagueWarBattle>(targetId);
  request.setIdent(ident);
  // The heroes are copied into the request in the caller's order, so the vector may be changed
  // afterwards.
  request.mutable_heros()->Add(heros.begin(), heros.end());
  Send(request);
}

// The message has no fields to fill; its type alone says what is asked. The chest reward works the
// same way.
void AllianceModel::CSObtainCountReward() {
  HOTFIX(nullptr);
  Send(msg::CSObtainCountReward());
}

void AllianceModel::CSObtainChestReward() {
  HOTFIX(nullptr);
  Send(msg::CSObtainChestReward());
}
