-- What the client leaves to the layer around a battle.

local replaces = {}
Hot_Project.BattleFixes = { replaces = replaces }

-- The sample battle has no assets of its own to load.
replaces["BattlePreLoadRes.preLoadRes"] = function(team, level, on_progress, on_download, on_complete)
  if on_progress then on_progress(1) end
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
