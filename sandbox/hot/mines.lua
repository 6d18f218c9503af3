-- What the mine war leaves to the layer: the window that gets a fight for a mine ready (4105), the
-- start of that fight, and the quest map (screen 6) that the mine war's windows return to.

local mines = {}
local replaces = {}
Hot_Project.MineFixes = { replaces = replaces }

local READY_WINDOW, WAR_READY_WINDOW, MINE_LIST_WINDOW = 4105, 4109, 4100
local QUEST_SCREEN = 6
local MINE, REVENGE = 1, 2
local QUEST_MINE_BATTLE = 3
local MAP_MINE_WAR_DOT = 804 -- The new battle logs, on the quest map's way into the war.
local LOSS_PAGE = 2

-- The fight that was asked for and not yet answered: { pvpBattleType, battleParam, teamId }.
local pending = nil
-- The server's word for a team without energy, which the client's tips leave to this layer.
local NO_ENERGY = 203

-- A team without energy: a flask refills it, and the ready window stays open for the fight.
local function OutOfEnergy(team)
  MineOutOfEnergy.ShowForTeam(team, Tr("mine_out_of_energy_title"), Tr("mine_out_of_energy_desc"),
    Tr("mine_out_of_energy_use"), Tr("mine_out_of_energy_later"))
end

-- A refused attack closes the window that prepared it and shows the list as it is now: the mine
-- may have changed hands.
local function CloseRefused()
  pending = nil
  WindowManager.HideWindow(READY_WINDOW)
  if WindowManager.IsOpen(MINE_LIST_WINDOW) then
    MineBattleModel.RequestMineInfo(MineBattleModel.mineListCurPage(), false, true, false)
  end
end

-- The client's own handler takes the match on, and says why one was refused.
function replaces.SCMineMatch(reply)
  if not reply.result then CloseRefused() end
  return false
end

function replaces.SCMineBattle(reply)
  if not reply.result and reply.errorCode == NO_ENERGY and pending then
    local team = pending.teamId
    pending = nil
    return OutOfEnergy(team)
  end
  if not reply.result then
    CloseRefused()
    return CommonUtil.ShowMineErrorTip(reply.errorCode or 0)
  end
  local match = MineBattleModel.mMineMatchInfo() or {}
  local fight = pending or {}
  pending = nil
  Hot_Project.Battle.Begin({
    kind = Hot_Project.Battle.KIND.MINE_BATTLE, token = reply.battleToken, seed = reply.seed,
    teamId = reply.teamId, battleTeam = reply.battleTeam,
    pvpBattleType = fight.pvpBattleType or MINE, pvpBattleParam = fight.battleParam or 0,
    opponent = {
      name = MineBattleModel.PlainName(match.name or ""), level = match.level or 0,
      heroes = reply.enermyHeros or {},
    },
  })
end

Hot_Project.Battle.routes[Hot_Project.Battle.KIND.MINE_BATTLE] = function(reply, started)
  MineBattleResult.Show(reply.win == true, reply.dropInfo or {},
    reply.pvpBattleType or (started and started.pvpBattleType) or MINE,
    reply.pvpBattleParam or (started and started.pvpBattleParam) or 0, reply.targetId or 0,
    reply.canWatchVideo == true, true)
end

-- ---- The ready-to-battle window

local Ready = {}
Hot_Project.Window_MineReadyToBattleScript = Ready

local function Clear(node)
  for _, child in ipairs(node:Children()) do child:Destroy() end
end

local function HasHeroes(team)
  local data = EditTeamNewModel.GetTeamData(team)
  return data ~= nil and not data:TeamHeroIsEmpty()
end

-- A team can fight with energy and heroes. A Fight that cannot start is grey, and a tap on it says
-- why, as Fight does.
local function CanFight(team)
  return team > 0 and MineBattleModel.GetEnergyByTeamId(team) >= 1 and HasHeroes(team)
end

-- The mine teams that are free to fight, the first the one the client proposes.
local function IdleTeams()
  local best, teams = EditTeamNewModel.GetOptimalMineWarTeamId(), {}
  for _, id in ipairs(MineBattleModel.TeamIds()) do
    if not MineBattleModel.IsOccupying(id) then
      if id == best then table.insert(teams, 1, id) else teams[#teams + 1] = id end
    end
  end
  return teams
end

function Ready:OnInit()
  local view = self.view
  view:OnClick("GameButton_Close", function() WindowManager.HideWindow(READY_WINDOW) end)
  view:OnClick("GameButton_Fight", function() self:Fight() end)
  view:OnUnEnableClick("GameButton_Fight", function() self:Fight() end)
  view:OnClick("GameButton_NextTeam", function() self:NextTeam() end)
  view:OnClick("GameButton_EditTeam", function()
    MineReadyToBattle.EditTeam(self.logId, self.type, self.openType, self.team)
  end)
end

function Ready:OnOpen()
  local param = self.view:Data()
  self.logId = param and param:logId() or 0
  self.type = param and param:pvpBattleType() or MINE
  self.openType = param and param:OpenMineReadyToBattleType() or 2
  local view = self.view
  view:Child("Text_Title"):SetText(Tr(self.type == REVENGE and "mine_ready_revenge_title" or "mine_ready_title"))
  view:Child("Text_Searching"):SetActive(true)
  view:Child("Rect_Match"):SetActive(false)
  view:Child("GameButton_Fight"):SetActive(false)
  view:Listen("ApplicationCMD_MineMatch", function() self:ShowMatch() end)
  view:Listen("ApplicationCMD_MINE_UPDATE", function() self:ShowTeam() end)
  self.teams = IdleTeams()
  self.team = self.teams[1] or 0
  self:ShowTeam()
  MineBattleModel.SetMineBattleType(self.type)
  Net.Request("CSMineMatch", { pvpBattleType = self.type, targetId = self.logId }, true)
end

function Ready:ShowMatch()
  local match = MineBattleModel.mMineMatchInfo()
  if not match then return end
  local view = self.view
  view:Child("Text_Searching"):SetActive(false)
  view:Child("Rect_Match"):SetActive(true)
  view:Child("GameButton_Fight"):SetActive(true)
  local side = view:Child("Rect_OpponentSide")
  Clear(side)
  BattleSidePanel.Create(side):ShowOpponent(MineBattleModel.PlainName(match.name or ""),
    match.level or 0, match.heros or {})
  local rewards = view:Child("Rect_Rewards")
  Clear(rewards)
  for reward in (MineBattleModel.matchReward() or ""):gmatch("[^;]+") do
    MineBattleReadyBonusItemScript.Create(rewards):SetData(reward)
  end
  -- The amounts side by side stand at one size, a range at the size of a single number.
  rewards:FitLabelsAlike("num")
end

function Ready:ShowTeam()
  local view = self.view
  local has_team = self.team > 0
  view:Child("GameButton_Fight"):SetButtonEnable(CanFight(self.team))
  view:Child("Text_NoTeam"):SetActive(not has_team)
  view:Child("Rect_Team"):SetActive(has_team)
  if not has_team then return end
  local side = view:Child("Rect_OwnSide")
  Clear(side)
  BattleSidePanel.Create(side):ShowTeam(self.team)
  view:Child("Text_Energy"):SetText(Tr("mine_ready_team_energy", MineBattleModel.GetEnergyByTeamId(self.team)))
  view:Child("GameButton_NextTeam"):SetActive(#self.teams > 1)
end

function Ready:NextTeam()
  for index, id in ipairs(self.teams) do
    if id == self.team then
      self.team = self.teams[index % #self.teams + 1]
      return self:ShowTeam()
    end
  end
end

function Ready:Fight()
  local match = MineBattleModel.mMineMatchInfo()
  if not match then return end
  if self.team <= 0 then
    -- Every team digs: nothing here can free one, so the tap closes the window it opened.
    WindowManager.HideWindow(READY_WINDOW)
    return TipManager.Instance.ShowErrorTip("mine_ready_recall_first")
  end
  if MineBattleModel.GetEnergyByTeamId(self.team) < 1 then return OutOfEnergy(self.team) end
  if not HasHeroes(self.team) then return TipManager.Instance.ShowErrorTip("mine_ready_no_hero") end
  MineBattleModel.SetCurrentJoinBattleTeamId(self.team)
  pending = { pvpBattleType = self.type, battleParam = self.logId, teamId = self.team }
  Net.Request("CSMineBattle", {
    teamId = self.team, pvpBattleType = self.type, battleParam = self.logId,
    isNpc = match.isRobort == true, targetId = match.id or 0, ident = BattleServerModel.GetGuid(),
  }, true)
end

-- ---- The quest map, as far as the mine war needs it: its valley, with the camp that leads into
-- the war and the drop-down of the areas. The face layer lies over it, as over the world map.

local Quest = {}
Hot_Project.Screen_Quest = Quest

function Quest:OnInit()
  self.view:OnClick("GameButton_MineWar", function()
    if not MineBattleModel.IsMineWarClose() then WindowManager.ShowWindow(WAR_READY_WINDOW) end
  end)
  self.levels = MineListLvAnim.New(self.view:Root())
  self.view:Child("GameButton_MineWar/RedDot"):FollowPoint(MAP_MINE_WAR_DOT)
end

function Quest:OnClose() self.levels:OnClose() end

-- Opened for the mine war, it opens the war's windows again: the war itself, and after a lost
-- attack also the mine list. An area chosen in the drop-down opens its mines.
function Quest:OnOpen()
  UIFaceManager.Show()
  self.levels:OnOpen()
  self.view:Listen("ApplicationCMD_OpenMineListEvent", function()
    WindowManager.ShowWindow(MINE_LIST_WINDOW)
  end)
  local param = self.view:Data()
  if not param or param:QuestMapState() ~= QUEST_MINE_BATTLE then return end
  WindowManager.ShowWindow(WAR_READY_WINDOW)
  if param:pageId() == LOSS_PAGE then WindowManager.ShowWindow(MINE_LIST_WINDOW) end
end

function mines.Register()
  WindowManager.RegistWindow({
    Id = READY_WINDOW, hotClassName = "Hot_Project.Window_MineReadyToBattleScript",
    ResourcePath = "Window_MineBattle/Window_MineReadyToBattle", Level = 1, HasModal = true,
  })
  ScreenManager.RegistScreen({
    Id = QUEST_SCREEN, hotClassName = "Hot_Project.Screen_Quest", ResourcePath = "Quest/Screen_Quest",
  })
end

return mines
