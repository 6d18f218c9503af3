-- What the client leaves to the layer around a battle, and the sample battle itself: the player
-- only chooses whether it is won or lost.

local battle = {}
local replaces = {}
Hot_Project.BattleFixes = { replaces = replaces }

local BATTLE_SCREEN, RESULT_WINDOW = 2, 1116
local STAGE_LEVEL = 1
local PING_SECONDS = 1

-- The battle that runs, from its start reply.
local running = nil

-- The sample battle has no assets of its own to load.
replaces["BattlePreLoadRes.preLoadRes"] = function(team, level, on_progress, on_download, on_complete)
  if on_progress then on_progress(1, 0) end
  if on_complete then on_complete(true) end
end

function replaces.SCBattleLogUpdate(update) BattleLogModel.OnSCBattleLogUpdate(update) end

function replaces.SCRaidContestInit(state) RaidsModel.SetMSCRaidContestInit(state) end

function replaces.SCRaidContestUpdate(update)
  local state = RaidsModel.mSCRaidContestInit()
  if not state then return end
  state.raidContest = update.raidContest
  RaidsModel.SetMSCRaidContestInit(state)
end

function replaces.SCStageLevelBattle(reply) BattleServerModel.SCStageLevelBattle(reply) end

replaces["BattleServerModel.SCStageLevelBattle"] = function(reply)
  if not reply.result then
    return TipManager.ShowErrorTip("battle_start_failed")
  end
  running = reply
  BattleTeamModel.Init(reply.battleTeam or {})
  local level = reply.info.levelId
  BattlePreLoadRes.preLoadRes(reply.teamId or EditTeamNewModel.LastPveAttackTeamId(), level, nil, nil,
    function()
      WindowManager.HideAllWindow()
      UIFaceManager.Hide()
      ScreenManager.ShowScreen(BATTLE_SCREEN, { Data = level, battleType = STAGE_LEVEL })
    end, false)
end

-- Sweeping a passed level needs no battle: only its loot is shown.
function replaces.SCSweepStageLevel(reply)
  if not reply.result then return TipManager.ShowErrorTip("battle_sweep_refused") end
  RewardBox.ShowStageLevel(reply.dropInfo or {})
end

function replaces.SCBattleResult(reply) SCBattleHandler.SCBattleResultSucceed(reply) end

replaces["SCBattleHandler.SCBattleResultSucceed"] = function(reply)
  BattleManager.SetIsInBattle(false)
  if not reply.result then return TipManager.ShowErrorTip("battle_result_refused") end
  local level = running and running.info.levelId or 0
  if reply.win and level > 0 then WorldMapModel.SetPassLevel(level) end
  WindowManager.ShowWindow(RESULT_WINDOW, {
    Id = level, MissonID = reply.targetId or 0, IsWin = reply.win == true,
    DDropInfo = reply.dropInfo or {}, IsShowEffect = true,
    BattleType = reply.battleType or STAGE_LEVEL, watchVideoReward = reply.watchVideoReward == true,
    Lost = running and running.info or {},
  })
  BattleTeamModel.Clear()
  running = nil
end

-- ---- The battle screen

local Battle = {}
Hot_Project.Screen_Battle = Battle

function Battle:OnInit()
  self.view:OnClick("GameButton_Win", function() self:Finish(true) end)
  self.view:OnClick("GameButton_Lose", function() self:Finish(false) end)
end

function Battle:OnOpen()
  UIFaceManager.Hide()
  BattleManager.SetIsInBattle(true)
  self.sent = false
  local level = running and Conf.Get("LevelInfo", running.info.levelId)
  self.view:Child("Text_Level"):SetText(level and Tr(level.name) or "")
  self.view:Child("Text_Enemies"):SetText(battle.DescribeWaves(running))
  self.view:Child("Text_Team"):SetText(battle.DescribeTeam(running))
  self:KeepAlive()
end

function Battle:KeepAlive()
  BattlePingManager.SendBattlePing()
  self.view:Delay(PING_SECONDS, function() self:KeepAlive() end)
end

function Battle:Finish(won)
  if not running or self.sent then return end
  self.sent = true
  Net.Request("CSBattleResult", { result = {
    battleType = STAGE_LEVEL, token = running.battleToken, isComplete = true, isWin = won,
    useTime = 0, seed = running.seed, serverSeed = running.serverSeed,
    levelId = running.info.levelId, enemySkillRate = running.enemySkillRate,
  } }, true)
end

function battle.DescribeWaves(reply)
  if not reply then return "" end
  local lines = {}
  for _, wave in ipairs(reply.info.roundInfo or {}) do
    local names = {}
    for _, monster in ipairs(wave.monsters or {}) do
      local row = Conf.Get("Monster", monster.sn)
      names[#names + 1] = row and Tr(row.name) or tostring(monster.sn)
    end
    lines[#lines + 1] = Tr("battle_wave", wave.wave) .. "  " .. table.concat(names, ", ")
  end
  return table.concat(lines, "\n")
end

function battle.DescribeTeam(reply)
  if not reply then return "" end
  local names = {}
  for _, hero in ipairs(BattleTeamModel.HeroList(reply.teamId or 1)) do
    local row = hero:ConfHeroData()
    names[#names + 1] = (row and Tr(row.name) or "?") .. " " .. Tr("UI_Window_EditTeamScript_15", hero:getLevel())
  end
  return table.concat(names, "\n")
end

function battle.Register()
  ScreenManager.RegistScreen({
    Id = BATTLE_SCREEN, hotClassName = "Hot_Project.Screen_Battle", ResourcePath = "Battle/Screen_Battle",
  })
end

return battle
