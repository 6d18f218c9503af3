-- The raids of the layer: the search for an opponent and the window before a raid, the raid
-- chest's reward, and the tournament's log with its rules, tiers and season reward.

local raids = {}
local replaces = {}
Hot_Project.RaidFixes = { replaces = replaces }

local READY_WINDOW, HUB_WINDOW, CONTEST_READY_WINDOW = 1901, 5803, 5802
local ENERGY_WINDOW = 5806
-- The window that offers more energy, and its word for the raids' own.
local OUT_OF_ENERGY_WINDOW, RAID_ENERGY = 1121, 1
local RULES_WINDOW, TIERS_WINDOW = 5807, 5800
local TOURNAMENT_REWARD = 1060 -- pop-up type
-- The battle kind of a tournament attack, and the team that defends and attacks in it.
local TOURNAMENT_BATTLE, TOURNAMENT_TEAM = 10, 701
-- What CSPvpMatch asks for, and how the ready window was opened.
local RAID, OUTPOST, REVENGE = 1, 2, 3
local OPEN_OUTPOST, OPEN_REVENGE_REPORT, OPEN_REVENGE_TOWER = 3, 4, 5

-- The last match the server pushed, and the tournament's log, newest first.
local match = nil
local contest_logs = {}

function replaces.SCPvpMatch(reply)
  if not reply.result then TipManager.Instance.ShowErrorTip("raids_match_failed") end
end

function replaces.SCPvpMatchResult(reply)
  match = reply
  RaidsModel.SetResult(reply.result == true)
  RaidsModel.SetErrorCode(reply.errorCode or 0)
  RaidsModel.SetDMatchInfo(reply.opponentInfo)
  Notify("ApplicationCMD_PvpMatch")
end

function replaces.SCOpenPvpBattleBox(reply)
  if not reply.result then return TipManager.Instance.ShowErrorTip("raids_box_refused") end
  RewardBox.Show(reply.dropInfo or {})
end

-- The logs newest first. Only the times are sorted, by the table library's own comparison, since
-- a comparison written here costs a call for each of the many a long log needs.
local function NewestFirst(logs)
  local first, more, times = {}, {}, {}
  for _, log in ipairs(logs) do
    local time = log.createTime or 0
    if first[time] == nil then
      first[time] = log
      times[#times + 1] = time
    else
      local same = more[time] or {}
      same[#same + 1] = log
      more[time] = same
    end
  end
  table.sort(times)
  local sorted = {}
  for i = #times, 1, -1 do
    sorted[#sorted + 1] = first[times[i]]
    for _, log in ipairs(more[times[i]] or {}) do sorted[#sorted + 1] = log end
  end
  return sorted
end

function replaces.SCRaidContestLogUpdate(update)
  local known, added = {}, false
  for _, log in ipairs(contest_logs) do known[log.id] = true end
  for _, log in ipairs(update.battleLog or {}) do
    if not known[log.id] then
      known[log.id] = true
      contest_logs[#contest_logs + 1] = log
      added = true
    end
  end
  if added then contest_logs = NewestFirst(contest_logs) end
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
  if not reply.result then return TipManager.Instance.ShowErrorTip("raids_battle_refused") end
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
  -- Medals won or lost move the player in the rankings: ask again before the arena shows the rank.
  if kind ~= OUTPOST then RankNetManager.RequestAllRankData() end
  -- An outpost is a level of the campaign: the way back leads to its chapter.
  local outpost = kind == OUTPOST and (reply.pvpBattleParam or (started and started.pvpBattleParam)) or nil
  Hot_Project.Battle.ShowResultWindow(reply, started, {
    PvpBattleType = kind, Lost = started and started.lost or {}, OutpostLevel = outpost,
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
  -- The editor comes back to this sheet with the rival it shows now.
  view:OnClick("GameButton_EditTeam", function()
    self.kept = self.shown
    EditTeam.ShowFromRaidSheet(view:Data(), EditTeamNewModel.LastPvpAttackTeamId())
  end)
end

function Ready:OnOpen()
  local param = self.view:Data()
  local opened = param and param:OpenRaidReadyToBattleType() or 0
  self.view:Listen("ApplicationCMD_PvpMatch", function() self:Show() end)
  self.view:Child("GameButton_Another"):SetActive(opened ~= OPEN_OUTPOST and opened ~= OPEN_REVENGE_REPORT
    and opened ~= OPEN_REVENGE_TOWER)
  -- Side by side, a caption drawn smaller than the rest reads as a lesser button.
  self.view:Child("Buttons"):FitLabelsAlike("Text")
  -- An outpost is no raid: the window is named for what is fought over, and an outpost puts no
  -- medals at stake.
  self.view:Child("Image_Title/Text_Title"):SetText(Tr(opened == OPEN_OUTPOST and "mission_outpost_title"
    or "raids_ready_title"))
  for _, part in ipairs({ "Rect_Stakes/Rect_WinMedal", "Rect_Stakes/Rect_LossMedal" }) do
    self.view:Child(part):SetActive(opened ~= OPEN_OUTPOST)
  end
  if opened == OPEN_OUTPOST then
    -- The outpost window has matched already.
    self.kind = OUTPOST
    return self:Show()
  end
  self.kind = (opened == OPEN_REVENGE_REPORT or opened == OPEN_REVENGE_TOWER) and REVENGE or RAID
  self.shown = nil
  local kept = self.kept
  self.kept = nil
  if kept and param:keepMatch() then
    -- Back from the team editor: the rival found before is still the one to fight.
    match = kept
    return self:Show()
  end
  self:Waiting()
  Net.Request("CSPvpMatch", { pvpBattleType = self.kind, pvpBattleParam = param and param:logId() or 0 }, false)
end

local function Clear(node)
  for _, child in ipairs(node:Children()) do child:Destroy() end
end

-- The window stays built while hidden, and every opening matches anew: the last rival's cards,
-- troops and texts would only hold as much as that rival happened to bring.
function Ready:OnClose()
  local view = self.view
  self.shown = nil
  Clear(view:Child("Rect_Opponent"))
  Clear(view:Child("Rect_OpponentTroops"))
  for _, name in ipairs({ "Text_Name", "Text_Level", "Text_WinMedal", "Text_LossMedal", "Text_Food", "Text_Iron" }) do
    view:Child(name):SetText("")
  end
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
    if match and not match.result then TipManager.Instance.ShowErrorTip("raid_no_opponents_title_001") end
    return
  end
  self.shown = match
  view:Child("Text_Name"):SetText(EscapeMarkup(opponent.name))
  -- An outpost's defender ranks by no medals.
  view:Child("Text_Level"):SetText(self.kind == OUTPOST and Tr("raids_ready_level_alone", opponent.level)
    or Tr("raids_ready_level", opponent.level, opponent.medal))
  raids.ShowOpponent(view, opponent)
  self:ShowOwnTeam()
  view:Child("Rect_Stakes"):SetActive(true)
  view:Child("Text_WinMedal"):SetText("+" .. opponent.winMedal)
  view:Child("Text_LossMedal"):SetText("-" .. opponent.lossMedal)
  view:Child("Text_Food"):SetText(NumHelper.ToNumberString(opponent.foodReward))
  view:Child("Text_Iron"):SetText(NumHelper.ToNumberString(opponent.ironReward))
  view:Child("GameButton_Fight"):SetActive(true)
end

-- The rival's defenders, and the troops that fight with them.
function raids.ShowOpponent(view, opponent)
  Clear(view:Child("Rect_Opponent"))
  view:Child("Text_Defenders"):SetActive(true)
  BattleSidePanel.Create(view:Child("Rect_Opponent")):ShowOpponent(opponent.name, opponent.level, opponent.heros or {})
  local troops = view:Child("Rect_OpponentTroops")
  Clear(troops)
  for _, hero in ipairs(opponent.heros or {}) do
    if (hero.troopSn or 0) > 0 then
      local troop = TroopData.New()
      troop:InitDataByListID(hero.troopSn, hero.troopLevel or 1)
      RaidsTroopsItemScript.GetTroopsItem(troops, "Window_Raids/RaidsTroopsItem"):InitUI(troop, nil, nil, hero.position or 0)
    end
  end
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
  -- Without the energy the server would refuse the raid: the way to more opens instead.
  if PlayerModel.GetTokForString("RaidEnergy") < 1 then
    return WindowManager.ShowWindow(OUT_OF_ENERGY_WINDOW, { energyType = RAID_ENERGY })
  end
  raids.fighting = { match = self.shown }
  Net.Request("CSPvpBattle", {
    teamId = EditTeamNewModel.LastPvpAttackTeamId(), pvpBattleType = self.shown.pvpBattleType,
    ident = BattleServerModel.GetGuid(),
  }, true)
end

-- ---- The tournament: its log, the sign-up, the defence team and the attacks

local function Contest()
  local state = RaidsModel.mSCRaidContestInit()
  return state and state.raidContest or {}
end

local function MaxContestEnergy()
  local row = Conf.Get("Constants", "INIT_TOKEN_TOURNAMENT")
  return row and tonumber(row.value) or 0
end

function replaces.SCRaidContestUpdate(update)
  local state = RaidsModel.mSCRaidContestInit()
  if not state then return end
  state.raidContest = update.raidContest
  RaidsModel.SetMSCRaidContestInit(state)
  if raids.hub then raids.hub:Refresh() end
end

function replaces.SCRaidContestSignUpResult(reply)
  if (reply.ret or 0) <= 0 then TipManager.Instance.ShowErrorTip("raids_tournament_sign_up_refused") end
end

function replaces.SCRaidContestMatchResult(reply)
  if (reply.ret or 0) <= 0 or not reply.opponentInfo then
    return TipManager.Instance.ShowErrorTip("raid_no_opponents_title_001")
  end
  WindowManager.ShowWindow(CONTEST_READY_WINDOW, { opponent = reply.opponentInfo })
end

function replaces.SCRaidContestBattle(reply)
  if not reply.result then return TipManager.Instance.ShowErrorTip("raids_tournament_attack_refused") end
  local opponent = raids.contest_fight or {}
  raids.contest_fight = nil
  raids.score_before = Contest().score or 0
  Hot_Project.Battle.Begin({
    kind = TOURNAMENT_BATTLE, token = reply.battleToken, seed = reply.seed,
    teamId = reply.teamId, battleTeam = reply.battleTeam,
    opponent = { name = opponent.name, level = opponent.level, heroes = reply.enermyHeros or opponent.heros },
  })
end

Hot_Project.Battle.routes[TOURNAMENT_BATTLE] = function(reply, started)
  local change = (Contest().score or 0) - (raids.score_before or 0)
  Hot_Project.Battle.ShowResultWindow(reply, started, { ScoreChange = change })
end

-- The hub again once a tournament battle's result is seen, over the screen it was started from.
function Hot_Project.RaidFixes.BackToTournament(screen)
  -- The hub opens at once, so that the screen beneath never shows without it.
  Hot_Project.Battle.BackTo(screen)
  WindowManager.ShowWindow(HUB_WINDOW)
end

local function TeamHasHeroes(team_id)
  local team = EditTeamNewModel.GetTeamData(team_id)
  return team ~= nil and not team:TeamHeroIsEmpty()
end

local Hub = {}
Hot_Project.Window_TournamentHub = Hub

function Hub:OnInit()
  local view = self.view
  view:OnClick("GameButton_Back", function() view:Close() end)
  view:OnClick("GameButton_Rules", function() WindowManager.ShowWindow(RULES_WINDOW) end)
  view:OnClick("GameButton_Rewards", function() WindowManager.ShowWindow(TIERS_WINDOW) end)
  view:OnClick("GameButton_SignUp", function() Net.Request("CSRaidContestSignUp", {}, true) end)
  view:OnClick("GameButton_Defence", function()
    EditTeam.ShowFrom(HUB_WINDOW, {}, TOURNAMENT_TEAM)
  end)
  view:OnClick("GameButton_Attack", function() self:Attack() end)
  view:Child("List"):InitList("Item", function(row, index)
    local log = contest_logs[index + 1]
    row:SetData(log)
    -- The record names no alliance; the line tells which side the player was on.
    if log then
      row:Child("alliance"):SetText(Tr(log.isAttacker and "raids_tournament_log_attack" or "raids_tournament_log_defence"))
    end
  end)
end

function Hub:OnOpen()
  raids.hub = self
  self:Refresh()
  -- Given a sheet's data, the tournament comes back with that sheet over it, as it was left for
  -- the team editor.
  local sheet = self.view:Data()
  if type(sheet) == "table" and sheet.opponent then
    WindowManager.ShowWindow(CONTEST_READY_WINDOW, sheet)
  end
end

function Hub:OnClose() raids.hub = nil end

function Hub:Attack()
  if (Contest().energy or 0) <= 0 then return WindowManager.ShowWindow(ENERGY_WINDOW) end
  if not TeamHasHeroes(TOURNAMENT_TEAM) then
    TipManager.Instance.ShowErrorTip("raids_tournament_no_defence")
    return EditTeam.ShowFrom(HUB_WINDOW, {}, TOURNAMENT_TEAM)
  end
  Net.Request("CSRaidContestMatch", {}, true)
end

function Hub:Refresh()
  local view = self.view
  local contest = Contest()
  local signed = contest.signUp == true
  local tier = signed and Conf.Get("TournamentRank", contest.rankRatio or 0)
  view:Child("Text_Score"):SetText(signed and Tr("raids_tournament_hub_score", contest.score or 0)
    or Tr("raids_tournament_hub_not_signed"))
  view:Child("Text_Tier"):SetText(tier and Tr(tier.name) or "")
  view:Child("Text_Energy"):SetText(Tr("raids_tournament_hub_energy", contest.energy or 0, MaxContestEnergy()))
  view:Child("GameButton_SignUp"):SetActive(not signed)
  view:Child("GameButton_Defence"):SetActive(signed)
  view:Child("GameButton_Attack"):SetActive(signed)
  view:Child("Text_Empty"):SetActive(#contest_logs == 0)
  view:Child("List"):SetCount(#contest_logs, true)
end

function Hub:IsFullScreen() return true end

-- ---- The window before a tournament attack: the matched rival's defence and the player's team

local ContestReady = {}
Hot_Project.Window_TournamentReady = ContestReady

function ContestReady:OnInit()
  local view = self.view
  view:OnClick("GameButton_Close", function() view:Close() end)
  view:OnClick("GameButton_Fight", function() self:Fight() end)
  -- The editor comes back to this sheet, with its rival, over the tournament it lay on.
  view:OnClick("GameButton_EditTeam", function()
    EditTeam.ShowFromSheet(HUB_WINDOW, CONTEST_READY_WINDOW, view:Data(), TOURNAMENT_TEAM)
  end)
end

function ContestReady:OnOpen()
  local view = self.view
  local opponent = view:Data().opponent
  view:Child("Image_Title/Text_Title"):SetText(Tr("main_menu_tournament"))
  view:Child("GameButton_Another"):SetActive(false)
  view:Child("Buttons"):FitLabelsAlike("Text")
  view:Child("Rect_Stakes"):SetActive(false)
  view:Child("Text_Name"):SetText(EscapeMarkup(opponent.name))
  -- A tournament match puts points at stake where a raid puts medals.
  view:Child("Text_Level"):SetText(Tr("raids_tournament_ready_stakes", opponent.level,
    opponent.winMedal or 0, opponent.lossMedal or 0))
  raids.ShowOpponent(view, opponent)
  Clear(view:Child("Rect_Own"))
  BattleSidePanel.Create(view:Child("Rect_Own")):ShowTeam(TOURNAMENT_TEAM)
end

function ContestReady:Fight()
  local opponent = self.view:Data().opponent
  raids.contest_fight = opponent
  self.view:Close()
  Net.Request("CSRaidContestBattle", {
    teamId = TOURNAMENT_TEAM, targetId = opponent.id, ident = BattleServerModel.GetGuid(),
  }, true)
end

function raids.Register()
  WindowManager.RegistWindow({
    Id = READY_WINDOW, hotClassName = "Hot_Project.Window_RaidReadyToBattle",
    ResourcePath = "Window_Raids/Window_RaidReadyToBattle", Level = 2, HasModal = true,
  })
  WindowManager.RegistWindow({
    Id = HUB_WINDOW, hotClassName = "Hot_Project.Window_TournamentHub",
    ResourcePath = "Window_Raids/Window_TournamentHub",
  })
  WindowManager.RegistWindow({
    Id = CONTEST_READY_WINDOW, hotClassName = "Hot_Project.Window_TournamentReady",
    ResourcePath = "Window_Raids/Window_RaidReadyToBattle", Level = 2, HasModal = true,
  })
end

function raids.HasTournament() return RaidsModel.mSCRaidContestInit() ~= nil end

return raids
