-- What the client leaves to the layer around a battle, and the sample battle itself: the player
-- only chooses whether it is won, lost or fled. Every kind of battle runs through it: a start
-- reply goes to battle.Begin, and its result to the route of its kind (battle.routes).

local battle = {}
local replaces = {}
Hot_Project.BattleFixes = { replaces = replaces }
Hot_Project.Battle = battle

local BATTLE_SCREEN, RESULT_WINDOW = 2, 1116
local KIND = { STAGE_LEVEL = 1, PVP = 2, ALLIANCE_TITAN = 3, ALLIANCE_BATTLE = 6, MINE_BATTLE = 7 }
local HOME_SCREEN, MAP_SCREEN = 3, 4
-- The world map of each season.
local MAP_SCREENS = { [MAP_SCREEN] = true, [5] = true, [8] = true, [9] = true, [10] = true }
battle.KIND = KIND
local PING_SECONDS = 1
-- The tutorial's battles: its board, and the pause between the last guided move and the end.
local BOARD_SIZE = 5
local GUIDE_END_SECONDS = 0.5
local LAST_TUTORIAL_STEP = 1000000

-- The battle that runs, from its start: { kind, token, seed, teamId, and for a campaign level
-- serverSeed, levelId, info, enemySkillRate; for the others pvpBattleType, pvpBattleParam and
-- opponent = { name, level, heroes (DMatchHero) } }.
local running = nil

function battle.Running() return running end

local function InTutorial() return GuideManager.IsGuide() and GuideManager.Id() <= LAST_TUTORIAL_STEP end

-- The board of the screen that is open.
local board = nil
local BATTLE_OPERATE = 10

local function CellName(x, y) return string.format("Cell_%d_%d", x, y) end

-- The cell that the current step points at, if it points at one.
local function GuidedCell()
  local step = InTutorial() and Conf.Get("GuideClient", GuideManager.Id())
  if not step or step.type ~= BATTLE_OPERATE or #step.startPos < 2 then return nil end
  return CellName(step.startPos[1], step.startPos[2])
end

replaces["MainSysModel.GetItemRectTransform"] = function(x, y)
  if not board or ScreenManager.CurrentScreen() ~= BATTLE_SCREEN then return nil end
  if x < 0 or y < 0 or x >= BOARD_SIZE or y >= BOARD_SIZE then return nil end
  return board:Child(CellName(x, y))
end

-- Records a start reply's battle whose screen another opens, as the war map does after its run.
function battle.Expect(start)
  running = start
  -- The pieces of the picture that the map has still to show; the result tells only of more.
  start.puzzleBefore = PowerExemptionModel.puzzleNewCount()
  BattleTeamModel.Init(start.battleTeam or {})
end

-- Opens the battle screen for a start reply's battle. `start` is a table of the fields above.
function battle.Begin(start)
  battle.Expect(start)
  start.fromScreen = ScreenManager.CurrentScreen()
  BattlePreLoadRes.preLoadRes(start.teamId, start.levelId or 0, nil, nil, function()
    WindowManager.HideAllWindow()
    UIFaceManager.Hide()
    ScreenManager.ShowScreen(BATTLE_SCREEN, { Data = start.levelId or 0, battleType = start.kind })
  end, false)
end

-- The sample battle has no assets of its own to load.
replaces["BattlePreLoadRes.preLoadRes"] = function(_, team, level, on_progress, on_download, on_complete)
  if on_progress then on_progress(1, 0) end
  if on_complete then on_complete(true) end
end

function replaces.SCBattleLogUpdate(update) BattleLogModel.OnSCBattleLogUpdate(update) end

function replaces.SCRaidContestInit(state) RaidsModel.SetMSCRaidContestInit(state) end

function replaces.SCStageLevelBattle(reply) BattleServerModel.SCStageLevelBattle(reply) end

replaces["BattleServerModel.SCStageLevelBattle"] = function(model, reply)
  if not reply.result then
    return TipManager.Instance.ShowErrorTip("battle_start_failed")
  end
  local start = {
    kind = KIND.STAGE_LEVEL, token = reply.battleToken, seed = reply.seed,
    serverSeed = reply.serverSeed, teamId = reply.teamId or EditTeamNewModel.LastPveAttackTeamId(),
    levelId = reply.info.levelId, info = reply.info, enemySkillRate = reply.enemySkillRate,
    battleTeam = reply.battleTeam,
  }
  -- The tutorial opens the screen itself once the battle's assets are in.
  if InTutorial() then
    battle.Expect(start)
    return Notify("ApplicationCMD_BEFORE_BATTLEUT")
  end
  battle.Begin(start)
end

-- Sweeping a passed level needs no battle: only its loot is shown, under the sweep's own title.
function replaces.SCSweepStageLevel(reply)
  if not reply.result then return TipManager.Instance.ShowErrorTip("battle_sweep_refused") end
  RewardBox.ShowTitled(reply.dropInfo or {}, Tr("battle_sweep_loot_title"))
end

function replaces.SCBattleResult(reply) SCBattleHandler.SCBattleResultSucceed(reply) end

-- Back to the world map that a battle was started from, or else to the city.
function battle.BackTo(screen)
  if MAP_SCREENS[screen] then return JumpManager.EnterMapScreen(false, 0, false) end
  JumpManager.EnterHomeScreen(true, true)
end

-- Where each kind's result goes, with the reply and the battle it ended. A kind without a route
-- shows the common result window.
battle.routes = {}

local function ShowResultWindow(reply, started, fields)
  local data = {
    Id = 0, MissonID = reply.targetId or 0, IsWin = reply.win == true,
    DDropInfo = reply.dropInfo or {}, IsShowEffect = true,
    BattleType = reply.battleType or KIND.STAGE_LEVEL, watchVideoReward = reply.watchVideoReward == true,
    Lost = {}, PvpBattleType = reply.pvpBattleType or 0, MedalChange = reply.medalChange or 0,
    FromScreen = started and started.fromScreen or 0,
  }
  for key, value in pairs(fields or {}) do data[key] = value end
  WindowManager.ShowWindow(RESULT_WINDOW, data)
end
battle.ShowResultWindow = ShowResultWindow

-- Records a won level. When it opens a chapter, the map shows that chapter when it is next shown,
-- rather than the place where the player left it.
local function PassLevel(level)
  local row = Conf.Get("LevelInfo", level)
  local map = row and row.isFormal or 1
  local before = WorldMapModel.GetCurChapterInfo(map)
  WorldMapModel.SetPassLevel(level)
  local after = WorldMapModel.GetCurChapterInfo(map)
  if after and (not before or after:Index() ~= before:Index()) then WorldMapModel.SetIsMapSwitch(true) end
end

battle.routes[KIND.STAGE_LEVEL] = function(reply, started)
  local level = started and started.levelId or 0
  if reply.win and level > 0 then PassLevel(level) end
  ShowResultWindow(reply, started, {
    Id = level, Lost = started and started.info or {}, PuzzleBefore = started and started.puzzleBefore or 0,
  })
end

-- A war attack: the war editor's param tells the map to run the attack, and the map opens the
-- battle screen itself. A refusal leaves the editor open.
replaces["BattleServerModel.SCLeagueWarBattle"] = function(model, reply)
  local edit_team = Hot_Project.Window_EditTeam
  local param = edit_team.WarParam()
  if not reply.result or not param then
    return edit_team.WarFightRefused()
  end
  local opponent = reply.opponentInfo or {}
  -- The attack team is kept nowhere once the editor closes: the screen shows it as it was sent.
  battle.Expect({
    kind = KIND.ALLIANCE_BATTLE, token = reply.battleToken, seed = reply.seed, teamId = 202,
    team = edit_team.WarTeamSent(), battleTeam = reply.battleTeam, pvpBattleType = 0,
    pvpBattleParam = param:playerId(),
    opponent = { name = opponent.name or "", level = opponent.level or 0, heroes = opponent.heros or {} },
  })
  param:OnBeforeBattle()
end

-- A titan battle: the editor opened from the hunt sent it, and the screen shows the titan.
function replaces.SCLeagueBossBattle(reply)
  if not reply.result then return Hot_Project.Window_EditTeam.TitanFightRefused() end
  battle.Begin({
    kind = KIND.ALLIANCE_TITAN, token = reply.battleToken, seed = reply.seed,
    teamId = reply.teamId or EditTeamNewModel.LastTitanAttackTeamId(), battleTeam = reply.battleTeam,
    pvpBattleType = 0, pvpBattleParam = reply.bossId or 0,
    titan = { sn = reply.bossId or 0, hp = reply.bossHp or 0 },
  })
end

-- After a titan battle the player is back where the hunt was opened, with the battle's result.
battle.routes[KIND.ALLIANCE_TITAN] = function(reply, started)
  AllianceData.SetAllianceTitanBattleResult(reply)
  UIFaceManager.Show()
  if AllianceModel.TitanBackScreenId() == MAP_SCREEN then
    JumpManager.EnterMapScreen(false, 0, false)
  else
    JumpManager.EnterHomeScreen(true, true)
  end
  -- The hunt's own result, should this battle have ended it, waits until this one has been seen.
  Hot_Project.TitanBattleResultDue = true
  Delay(0.5, function()
    Hot_Project.TitanBattleResultDue = false
    AllianceNotificationModel.ShowAllianceTitanHuntResult(reply)
  end)
end

-- A war battle brings points, not goods: a win tells those it scored, a defeat those it missed.
battle.routes[KIND.ALLIANCE_BATTLE] = function(reply, started)
  local points = reply.win and (reply.attackerGetPoint or 0) + (reply.attackerGetBonusPoint or 0)
    or (reply.defenderPoint or 0) + (reply.defenderBonusPoint or 0)
  ShowResultWindow(reply, started, { MissonID = reply.targetId or 0, WarPoints = math.floor(points) })
end

-- A result that the server turns away ends the battle all the same: the screen would answer
-- nothing more, so the player goes back to the chapter of a campaign level, or else to the map or
-- the city that the battle was started from.
local function LeaveRefused()
  local started = running
  if not started or not started.sent or ScreenManager.CurrentScreen() ~= BATTLE_SCREEN then return end
  running = nil
  BattleTeamModel.Clear()
  UIFaceManager.Show()
  if started.kind == KIND.STAGE_LEVEL then
    local level = Conf.Get("LevelInfo", started.levelId or 0)
    return JumpManager.EnterMapScreen(false, level and level.chapter or 0, false)
  end
  battle.BackTo(started.fromScreen)
end

replaces["SCBattleHandler.SCBattleResultSucceed"] = function(_, reply)
  BattleManager.SetIsInBattle(false)
  if not reply.result then
    TipManager.Instance.ShowErrorTip("battle_result_refused")
    return LeaveRefused()
  end
  local started = running
  running = nil
  local route = battle.routes[reply.battleType or KIND.STAGE_LEVEL] or ShowResultWindow
  route(reply, started)
  BattleTeamModel.Clear()
end

-- ---- The battle screen

local Battle = {}
Hot_Project.Screen_Battle = Battle

function Battle:OnInit()
  self.view:OnClick("GameButton_Win", function() self:Finish(true) end)
  self.view:OnClick("GameButton_Lose", function() self:Finish(false) end)
  self.view:OnClick("GameButton_Flee", function() self:Finish(false, true) end)
  for _, cell in ipairs(self.view:Child("Board"):Children()) do
    self.view:OnClick(cell, function() self:OnCell(cell:Name()) end)
  end
  self.view:Listen("ApplicationCMD_Guide_HideBattleMatch", function() self:OnGuideEnd() end)
end

-- The guided move: a tap on the cell that the step points at.
function Battle:OnCell(name)
  if name == GuidedCell() and GuideManager.IsMatchOperate() then GuideManager.Next() end
end

-- The tutorial's last move is made: the battle ends, won, a moment later.
function Battle:OnGuideEnd()
  self.view:Delay(GUIDE_END_SECONDS, function()
    if running then self:Finish(true) end
    GuideManager.Next()
  end)
end

-- The heroes of an opponent's five positions: the side shows no more, and a longer list would
-- only cost its crossing.
local function Lineup(heroes)
  local lineup = {}
  for _, hero in ipairs(heroes or {}) do
    local position = hero.position or 0
    if position >= 1 and position <= 5 and #lineup < 5 then lineup[#lineup + 1] = hero end
  end
  return lineup
end

local function Clear(node)
  for _, child in ipairs(node:Children()) do child:Destroy() end
end

function Battle:OnOpen()
  UIFaceManager.Hide()
  BattleManager.SetIsInBattle(true)
  BattleManager.SetIsFledBattle(false)
  self.sent = false
  local view = self.view
  local campaign = not running or running.kind == KIND.STAGE_LEVEL
  local titan = running and running.titan
  local level = campaign and running and Conf.Get("LevelInfo", running.levelId)
  view:Child("Text_Level"):SetText(level and Tr(level.name) or titan and TitanFacts.Name(titan.sn) or "")
  -- The tutorial's battles are played on the board, and end when the guide says so.
  local guided = InTutorial()
  -- The titan stands in the enemies' well, with its hit points; a rival or a member shows its team.
  local versus = not campaign and not titan
  view:Child("Well_Enemies"):SetActive((campaign or titan ~= nil) and not guided)
  view:Child("Rect_Own"):SetActive(not guided)
  view:Child("Rect_Opponent"):SetActive(versus)
  view:Child("Text_Versus"):SetActive(versus)
  local enemies = campaign and battle.DescribeWaves(running) or ""
  if titan then
    enemies = Tr("titan_battle_hp", titan.hp, TitanFacts.MaxHp(titan.sn, titan.hp))
  end
  view:Child("Text_Enemies"):SetText(enemies)
  view:Child("Text_EnemiesTitle"):SetText(Tr(titan and "titan_battle_result_title" or "battle_enemies"))
  board = view:Child("Board")
  board:SetActive(guided)
  view:Child("Text_Choose"):SetActive(not guided)
  view:Child("Buttons"):SetActive(not guided)
  Clear(view:Child("Rect_OwnSide"))
  Clear(view:Child("Rect_OpponentSide"))
  if running then
    local own = BattleSidePanel.Create(view:Child("Rect_OwnSide"))
    if running.team then own:ShowTeamData(running.team) else own:ShowTeam(running.teamId or 0) end
  end
  if versus then
    local opponent = running.opponent or {}
    BattleSidePanel.Create(view:Child("Rect_OpponentSide"))
      :ShowOpponent(opponent.name or "", opponent.level or 0, Lineup(opponent.heroes))
  end
  -- The step was shown before the board was there: it points at its cell once the screen is laid
  -- out as the tutorial shows it.
  self.view:Delay(0, function()
    local cell = GuidedCell()
    if not cell then return end
    GuideManager.Add(GuideManager.Id(), board:Child(cell))
    GuideManager.RefreshGuideTarget()
  end)
  self:KeepAlive()
end

function Battle:KeepAlive()
  BattlePingManager.SendBattlePing()
  self.view:Delay(PING_SECONDS, function() self:KeepAlive() end)
end

-- A battle that the player flees is lost, unfinished; the results that tell a flight from a loss
-- read the flag.
function Battle:Finish(won, fled)
  if not running or self.sent then return end
  self.sent = true
  BattleManager.SetIsFledBattle(fled == true)
  -- The offline tutorial knows its own results.
  if InTutorial() and GuideOfflineManager.IsUseLocalData() then
    local reply = GuideOfflineManager.GetSCBattleResult(running.levelId or 0)
    if reply then return SCBattleHandler.SCBattleResultSucceed(reply) end
  end
  local result = {
    battleType = running.kind, token = running.token, isComplete = not fled, isWin = won,
    useTime = 0, seed = running.seed,
  }
  if running.kind == KIND.STAGE_LEVEL then
    result.serverSeed = running.serverSeed
    result.levelId = running.levelId
    result.enemySkillRate = running.enemySkillRate
  else
    result.pvpBattleType = running.pvpBattleType
    result.pvpBattleParam = running.pvpBattleParam
  end
  running.sent = true
  Net.Request("CSBattleResult", { result = result }, true)
end

function battle.DescribeWaves(start)
  if not start or not start.info then return "" end
  local lines = {}
  for _, wave in ipairs(start.info.roundInfo or {}) do
    local names = {}
    for _, monster in ipairs(wave.monsters or {}) do
      local row = Conf.Get("Monster", monster.sn)
      names[#names + 1] = row and Tr(row.name) or tostring(monster.sn)
    end
    lines[#lines + 1] = Tr("battle_wave", wave.wave, table.concat(names, ", "))
  end
  return table.concat(lines, "\n")
end

function battle.Register()
  ScreenManager.RegistScreen({
    Id = BATTLE_SCREEN, hotClassName = "Hot_Project.Screen_Battle", ResourcePath = "Battle/Screen_Battle",
  })
end

return battle
