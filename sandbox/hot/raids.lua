-- The raids of the layer: the search for an opponent and the window before a raid, the raid
-- chest's reward, and the tournament's log with its rules, tiers and season reward.

local raids = {}
local replaces = {}
Hot_Project.RaidFixes = { replaces = replaces }

local READY_WINDOW, HUB_WINDOW = 1901, 5803
local RULES_WINDOW, TIERS_WINDOW = 5807, 5800
local TOURNAMENT_REWARD = 1060 -- pop-up type
-- What CSPvpMatch asks for, and how the ready window was opened.
local RAID, OUTPOST, REVENGE = 1, 2, 3
local OPEN_OUTPOST, OPEN_REVENGE_REPORT, OPEN_REVENGE_TOWER = 3, 4, 5

-- The last match the server pushed, and the tournament's log, newest first.
local match = nil
local contest_logs = {}

function replaces.SCPvpMatch(reply)
  if not reply.result then TipManager.ShowErrorTip("raids_match_failed") end
end

function replaces.SCPvpMatchResult(reply)
  match = reply
  RaidsModel.SetResult(reply.result == true)
  RaidsModel.SetErrorCode(reply.errorCode or 0)
  RaidsModel.SetDMatchInfo(reply.opponentInfo)
  Notify("ApplicationCMD_PvpMatch")
end

function replaces.SCOpenPvpBattleBox(reply)
  if not reply.result then return TipManager.ShowErrorTip("raids_box_refused") end
  RewardBox.Show(reply.dropInfo or {})
end

function replaces.SCRaidContestLogUpdate(update)
  for _, log in ipairs(update.battleLog or {}) do contest_logs[#contest_logs + 1] = log end
  table.sort(contest_logs, function(a, b) return (a.createTime or 0) > (b.createTime or 0) end)
  if raids.hub then raids.hub:Refresh() end
end

-- The season's reward waits until the player is idle.
function replaces.SCRaidContestGainRankReward(reply)
  if (reply.ret or 0) <= 0 then return end
  MessageQueueManager.AddMessage(TOURNAMENT_REWARD, true, { reply })
end

function Hot_Project.RaidFixes.ShowSeasonReward(reply)
  TournamentReward.Show(reply.score or 0, reply.rankRatio or 0, reply.dropInfo or {})
end

-- The start of a raid: the battle runs it, and its result comes back by the route below.
function replaces.SCPvpBattle(reply)
  if not reply.result then return TipManager.ShowErrorTip("raids_battle_refused") end
  local fought = raids.fighting and raids.fighting.match or {}
  local opponent = fought.opponentInfo or {}
  raids.fighting = nil
  Hot_Project.Battle.Begin({
    kind = Hot_Project.Battle.KIND.PVP, token = reply.battleToken, seed = reply.seed,
    teamId = reply.teamId, battleTeam = reply.battleTeam,
    pvpBattleType = fought.pvpBattleType, pvpBattleParam = fought.pvpBattleParam,
    opponent = { name = opponent.name, level = opponent.level, heroes = reply.enermyHeros or opponent.heros },
    lost = { foodReward = opponent.foodReward, ironReward = opponent.ironReward },
  })
end

Hot_Project.Battle.routes[Hot_Project.Battle.KIND.PVP] = function(reply, started)
  local kind = reply.pvpBattleType or (started and started.pvpBattleType) or RAID
  if reply.win and kind == OUTPOST then WorldMapModel.SetPassLevel(reply.pvpBattleParam or 0) end
  Hot_Project.Battle.ShowResultWindow(reply, started, {
    PvpBattleType = kind, Lost = started and started.lost or {},
  })
end

-- ---- The window before a raid

local Ready = {}
Hot_Project.Window_RaidReadyToBattle = Ready

function Ready:OnInit()
  local view = self.view
  view:OnClick("GameButton_Close", function() view:Close() end)
  view:OnClick("GameButton_Fight", function() self:Fight() end)
  view:OnClick("GameButton_Another", function() self:Another() end)
  view:OnClick("GameButton_EditTeam", function()
    EditTeam.ShowFrom(READY_WINDOW, view:Data(), EditTeamNewModel.LastPvpAttackTeamId())
  end)
end

function Ready:OnOpen()
  local param = self.view:Data()
  local opened = param and param:OpenRaidReadyToBattleType() or 0
  self.view:Listen("ApplicationCMD_PvpMatch", function() self:Show() end)
  self.view:Child("GameButton_Another"):SetActive(opened ~= OPEN_OUTPOST and opened ~= OPEN_REVENGE_REPORT
    and opened ~= OPEN_REVENGE_TOWER)
  if opened == OPEN_OUTPOST then
    -- The outpost window has matched already.
    self.kind = OUTPOST
    return self:Show()
  end
  self.kind = (opened == OPEN_REVENGE_REPORT or opened == OPEN_REVENGE_TOWER) and REVENGE or RAID
  self.shown = nil
  self:Waiting()
  Net.Request("CSPvpMatch", { pvpBattleType = self.kind, pvpBattleParam = param and param:logId() or 0 }, false)
end

local function Clear(node)
  for _, child in ipairs(node:Children()) do child:Destroy() end
end

function Ready:Waiting()
  local view = self.view
  view:Child("Text_Name"):SetText(Tr("raids_ready_searching"))
  view:Child("Text_Level"):SetText("")
  Clear(view:Child("Rect_Opponent"))
  view:Child("Text_Defenders"):SetActive(false)
  self:ShowOwnTeam()
  view:Child("Rect_Stakes"):SetActive(false)
  view:Child("GameButton_Fight"):SetActive(false)
end

function Ready:Show()
  local view = self.view
  local opponent = match and match.result and match.pvpBattleType == self.kind and match.opponentInfo
  if not opponent then
    view:Child("Text_Name"):SetText(Tr("raid_no_opponents_desc_001"))
    if match and not match.result then TipManager.ShowErrorTip("raid_no_opponents_title_001") end
    return
  end
  self.shown = match
  view:Child("Text_Name"):SetText(opponent.name)
  view:Child("Text_Level"):SetText(Tr("raids_ready_level", opponent.level, opponent.medal))
  Clear(view:Child("Rect_Opponent"))
  view:Child("Text_Defenders"):SetActive(true)
  BattleSidePanel.Create(view:Child("Rect_Opponent")):ShowOpponent(opponent.name, opponent.level, opponent.heros or {})
  self:ShowOwnTeam()
  view:Child("Rect_Stakes"):SetActive(true)
  view:Child("Text_WinMedal"):SetText("+" .. opponent.winMedal)
  view:Child("Text_LossMedal"):SetText("-" .. opponent.lossMedal)
  view:Child("Text_Food"):SetText(NumHelper.ToNumberString(opponent.foodReward))
  view:Child("Text_Iron"):SetText(NumHelper.ToNumberString(opponent.ironReward))
  view:Child("GameButton_Fight"):SetActive(true)
end

function Ready:ShowOwnTeam()
  local own = self.view:Child("Rect_Own")
  Clear(own)
  BattleSidePanel.Create(own):ShowTeam(EditTeamNewModel.LastPvpAttackTeamId())
end

function Ready:Another()
  self:Waiting()
  Net.Request("CSPvpRematch", { pvpBattleType = RAID, pvpBattleParam = 0 }, false)
end

function Ready:Fight()
  if not self.shown then return end
  raids.fighting = { match = self.shown }
  Net.Request("CSPvpBattle", {
    teamId = EditTeamNewModel.LastPvpAttackTeamId(), pvpBattleType = self.shown.pvpBattleType,
    ident = BattleServerModel.GetGuid(),
  }, true)
end

-- ---- The tournament: its log, and the ways to its rules and tiers

local Hub = {}
Hot_Project.Window_TournamentHub = Hub

function Hub:OnInit()
  local view = self.view
  view:OnClick("GameButton_Back", function() view:Close() end)
  view:OnClick("GameButton_Rules", function() WindowManager.ShowWindow(RULES_WINDOW) end)
  view:OnClick("GameButton_Rewards", function() WindowManager.ShowWindow(TIERS_WINDOW) end)
  view:Child("List"):InitList("Item", function(row, index)
    TournamentBattleLogItem.SetData(row, contest_logs[index + 1])
  end)
end

function Hub:OnOpen()
  raids.hub = self
  self:Refresh()
end

function Hub:OnClose() raids.hub = nil end

function Hub:Refresh()
  local view = self.view
  local state = RaidsModel.mSCRaidContestInit()
  local contest = state and state.raidContest or {}
  local tier = Conf.Get("TournamentRank", contest.rankRatio or 0)
  view:Child("Text_Score"):SetText(Tr("raids_tournament_hub_score", contest.score or 0))
  view:Child("Text_Tier"):SetText(tier and Tr(tier.name) or "")
  view:Child("Text_Empty"):SetActive(#contest_logs == 0)
  view:Child("List"):SetCount(#contest_logs, true)
end

function Hub:IsFullScreen() return true end

function raids.Register()
  WindowManager.RegistWindow({
    Id = READY_WINDOW, hotClassName = "Hot_Project.Window_RaidReadyToBattle",
    ResourcePath = "Window_Raids/Window_RaidReadyToBattle", Level = 2, HasModal = true,
  })
  WindowManager.RegistWindow({
    Id = HUB_WINDOW, hotClassName = "Hot_Project.Window_TournamentHub",
    ResourcePath = "Window_Raids/Window_TournamentHub",
  })
end

function raids.HasTournament() return RaidsModel.mSCRaidContestInit() ~= nil end

return raids
