-- The team editor: five positions, the lists that fill them, the battle items, the name, and the
-- way into a battle when it was opened for one. The same editor edits the mine war's teams (1222).

local EditTeam = {}
Hot_Project.Window_EditTeam = EditTeam

local WINDOW, MINE_WAR_WINDOW = 1209, 1222
-- Opened from the hero list or the artifacts, the editor edits the player's teams as they stand.
local FROM_HEROES, FROM_ARTIFACTS = 1, 2
local OUT_OF_ENERGY_WINDOW = 1121
local SHOW_HERO, SHOW_TROOP, ITEMS = 0, 1, 2
local POSITIONS, ITEM_PLACES = 5, 4
local ANY_STAR = 2147483647
-- Opened from the titan hunt, the editor fights the alliance's titan.
local TITAN_TEAM = 6
-- The open editor that attacks the titan, which a refused start reaches it by.
local titan_editor = nil
local BATTLE_ITEM_STARS = 5
local HERO_CARD_SCALE = 0.88
-- The army guide brings the hero that it had summoned to a stage's team: it points at the place
-- for him, at him in the list and at the battle, each step ending with its tap. A team with no
-- place for him goes into the battle as it stands, with a step that says so.
local PLACE_STEP, HERO_STEP, BATTLE_STEP, AS_IT_STANDS_STEP = 1051009, 1051010, 1051011, 1051012
local GUIDE_STEPS = { PLACE_STEP, HERO_STEP, BATTLE_STEP, AS_IT_STANDS_STEP }
local SUMMONED_HERO = 0

local function Teams() return EditTeamNewModel end

function EditTeam.Register()
  for _, id in ipairs({ WINDOW, MINE_WAR_WINDOW }) do
    WindowManager.RegistWindow({
      Id = id, hotClassName = "Hot_Project.Window_EditTeam",
      ResourcePath = "Window_EditTeam/Window_EditTeam",
    })
  end
end

function EditTeam:IsFullScreen() return true end

function EditTeam:OnInit()
  local view = self.view
  self.slots, self.places = {}, {}
  for position = 1, POSITIONS do
    self.slots[position] = HeroAndSoldierItem_New.CreateItem(view:Child("Rect_Slots"))
  end
  for index = 1, ITEM_PLACES do
    self.places[index] = ItemForEditTeam_New.GetItemForEdit(view:Child("Rect_ItemPlaces"))
  end
  self.top = ItemForEditTeamTop_New.GetItemForEdit(view:Child("Rect_ItemTop"))
  self.rename = EditTeamChangeName.New(view:Child("Rect_ChangeName"))
  view:OnClick("GameButton_Back", function() self:Leave() end)
  view:OnClick("GameButton_AutoFill", function() self:AutoFill() end)
  view:OnClick("GameButton_Save", function() self:Save() end)
  view:OnUnEnableClick("GameButton_Save", function() self:Save() end)
  view:OnClick("GameButton_Battle", function() self:StartBattle() end)
  view:OnUnEnableClick("GameButton_Battle", function() self:StartBattle() end)
  for name, mode in pairs({ Toggle_Heroes = SHOW_HERO, Toggle_Troops = SHOW_TROOP, Toggle_Items = ITEMS }) do
    view:OnToggle(name, function(on) if on then self:SetMode(mode) end end)
  end
end

function EditTeam:OnOpen()
  -- Opened without a record, it edits the last attack team and fights nowhere.
  local param = self.view:Data()
  self.mine_war = self.view:Id() == MINE_WAR_WINDOW
  local team = param and param:teamId() or 0
  self.team = team > 0 and team or Teams().LastPveAttackTeamId()
  self.level = not self.mine_war and param and param:CombatLevelsID() or 0
  self.titan = not self.mine_war and param ~= nil and param:OpenEditTeamType() == TITAN_TEAM
  titan_editor = self.titan and self or nil
  self.fill_items = not self.mine_war and param ~= nil and param:isFillItem()
  self.starting = false
  self:BeginTeam()
  local fights = self.level > 0 or self.titan
  local kind = not self.mine_war and param and param:OpenEditTeamType() or 0
  self:ShowTeamTabs(fights or kind == FROM_HEROES or kind == FROM_ARTIFACTS)
  self.view:Child("GameButton_Battle"):SetActive(fights)
  self.view:Child("GameButton_Save"):SetActive(not fights)
  self:ShowEnergyCost()
  self:Follow()
end

-- The team shown is the one operated on, from its first position and its heroes; no item place
-- is chosen until the player taps one.
function EditTeam:BeginTeam()
  Teams().SetOperateTeamId(self.team)
  Teams().SetOperatePosition(1)
  Teams().SetOperateDataId(0)
  self.place, self.chosen_place = 0, 0
  self:OpenOnHeroes()
  if self.fill_items then Teams().FillItem(self.team, BATTLE_ITEM_STARS) end
end

-- The player's teams, the bought ones with them, each a tab: every one can be edited here, and a
-- battle fought from here takes the team shown. A team of a mode of its own has no tabs.
function EditTeam:ShowTeamTabs(offered)
  local strip = self.view:Child("Scroll_Teams")
  local pattern = strip:Find("Toggle_Team")
  local row = pattern:Parent()
  for _, tab in ipairs(row:Children()) do
    if tab ~= pattern then tab:Destroy() end
  end
  local teams = EditTeamNewModel.normalTeamList()
  local listed = false
  for _, id in ipairs(teams) do listed = listed or id == self.team end
  strip:SetActive(offered and listed)
  self.view:Child("Rect_Name"):Child("Gap"):SetActive(not (offered and listed))
  if not (offered and listed) then return end
  local chosen = nil
  for _, id in ipairs(teams) do
    local tab = pattern:Clone(row)
    tab:SetName("Toggle_Team" .. id)
    tab:SetActive(true)
    tab:Child("Text"):SetText(tostring(id))
    tab:SetOn(id == self.team)
    if id == self.team then chosen = tab end
    self.view:OnToggle(tab, function(on) if on then self:SwitchTo(id) end end)
  end
  -- The tab of the team shown is in sight, however many the player has bought.
  strip:ScrollToStart()
  strip:BringIntoView(chosen)
end

-- Another team's tab: what was changed in the team left stays for the save, which sends every
-- team changed.
function EditTeam:SwitchTo(id)
  if id == self.team then return end
  self.rename:OnClose()
  self.team = id
  self:BeginTeam()
  self.rename:OnOpen(function(name) self:Rename(name) end, self.view:Child("Text_TeamName"))
  self:RebuildList()
  self.view:Child("Scroll_Pick"):ScrollToStart()
  self:Refresh()
end

-- Both editors follow the team's changes and their own rename, and fill themselves at opening.
function EditTeam:Follow()
  self.view:Listen("ApplicationCMD_REFRESH_EDIT_TEAM", function() self:Refresh() end)
  self.view:Listen("ApplicationCMD_EDITTEAM_CLOSE_UI", function() self:OnSaved() end)
  self.view:Listen("ApplicationCMD_REFRESH_TOKEN", function() self:ShowWhatTheTeamCanDo() end)
  -- Opened before the session's heroes or troops have come, the editor shows none until they do.
  self.units_came = self.units_came or function()
    self:RebuildList()
    self:Refresh()
  end
  HeroModel.OnLoad.Add(self.units_came)
  TroopModel.OnLoad.Add(self.units_came)
  self.rename:OnOpen(function(name) self:Rename(name) end, self.view:Child("Text_TeamName"))
  self:RebuildList()
  -- The window outlives its openings, and each opens its lists at their first rows.
  for _, list in ipairs({ "Scroll_Pick", "Scroll_PickTroops", "Scroll_ItemList" }) do
    self.view:Child(list):ScrollToStart()
  end
  self:Refresh()
end

-- What a campaign battle costs: its level's energy, less the boon's on the boon's own map.
local function EnergyCost(level)
  local row = Conf.Get("LevelInfo", level)
  if not row then return 0 end
  local energy = row.energy or 0
  if PowerExemptionModel.IsPowerExemptionActivity(row.isFormal) then
    local off = Conf.Get("Constants", "RUROZUVIGIFT_ENERGY")
    energy = energy - (off and tonumber(off.value) or 0)
  end
  return math.max(energy, 0)
end

-- A campaign battle costs world energy, which its button tells with the energy's picture. The
-- buttons beside it write their captions at the size of its longer one.
function EditTeam:ShowEnergyCost()
  local label = self.view:Child("GameButton_Battle"):Child("Text")
  if self.titan then
    label:SetText(Tr("edit_team_battle"))
  elseif self.level > 0 then
    local energy = EnergyCost(self.level)
    label:SetText(energy > 0 and Tr("edit_team_battle_energy", energy) or Tr("edit_team_battle"))
  end
  self.view:Child("Buttons"):FitLabelsAlike("Text")
end

-- A team without a hero can neither be kept nor fight, and a titan attack takes one titan energy:
-- what cannot be done is grey, and a tap on it says why.
function EditTeam:ShowWhatTheTeamCanDo()
  local manned = not self:Team():TeamHeroIsEmpty()
  local energy = not self.titan or PlayerModel.GetTokForString("BossEnergy") >= 1
  self.view:Child("GameButton_Save"):SetButtonEnable(manned)
  self.view:Child("GameButton_Battle"):SetButtonEnable(manned and energy)
end

function EditTeam:OnClose()
  if titan_editor == self then titan_editor = nil end
  HeroModel.OnLoad.Remove(self.units_came)
  TroopModel.OnLoad.Remove(self.units_came)
  for _, step in ipairs(GUIDE_STEPS) do GuideManager.Remove(step) end
  self.rename:OnClose()
  Teams().CancelEditTeamOperate()
end

function EditTeam:Team() return Teams().GetShowTeamData(self.team) end

-- The tournament's defence and the alliance war's two teams are no numbered teams of the
-- player's: until they are renamed they carry their mode's own words for them. A mine team is
-- called by its number, as the mine war's page calls it.
local TOURNAMENT_TEAM = 701
local function TitleOf(team)
  if (team:teamName() or "") == "" then
    local id = team:teamId()
    if id == TOURNAMENT_TEAM then return Tr("raids_tournament_team_defense") end
    local war = EditTeamNewModel.GetAllianceWarTeamName(team:teamId())
    if war ~= "" then return war end
  end
  return team:TeamName()
end

function EditTeam:Refresh()
  local team = self:Team()
  -- A hero tapped in its place stays marked while it is there: taken down or replaced, it is no
  -- longer marked, in the list or in its place.
  local operated = team:GetHeroData(Teams().OperatePosition())
  if not operated or operated:ID() ~= Teams().OperateDataId() then Teams().SetOperateDataId(0) end
  local slot_mode = self.mode == SHOW_TROOP and SHOW_TROOP or SHOW_HERO
  for position, slot in ipairs(self.slots) do
    slot:initUI(team:GetHeroData(position), team:GetTroopData(position), team:GetArtifactData(position),
      function(at) self:Operate(at) end, function(at) self:Operate(at) end,
      function(at) self:Operate(at) end, slot_mode, position)
  end
  self.view:Child("Rect_Slots"):FitLabelsAlike("Text_Name")
  self.view:Child("Rect_Slots"):FitLabelsAlike("Text_HeroName")
  self.view:Child("Text_TeamName"):SetText(EscapeMarkup(TitleOf(team)))
  local totals = team:GetTeamCostAndPower()
  self.view:Child("Text_Cost"):SetText(("%d/%d"):format(totals:cost(), EditTeamNewModel.TeamCostLimit()))
  self.view:Child("Text_TeamPower"):SetText(NumHelper.WholeNumber(totals:power()))
  self:RefreshItems(team)
  self:RefillList()
  self:ShowWhatTheTeamCanDo()
  self:OfferToGuide()
end

-- The hero of the last summon, the newest of its kind: the one that the army guide had summoned.
local function SummonedHero()
  local drawn = {}
  for _, bonus in ipairs(SummonModel.SummonResultList() or {}) do
    if bonus.type == SUMMONED_HERO then drawn[bonus.amountType] = true end
  end
  local newest = nil
  for _, hero in ipairs(HeroModel.Heroes()) do
    if drawn[hero:ConfHero().sn] and (not newest or hero:ID() > newest:ID()) then newest = hero end
  end
  return newest
end

-- Where the new hero goes: the first empty position, else that of the weakest hero weaker than he
-- is whom he can replace within the team's cost; in a team of stronger heroes, none.
function EditTeam:PlaceFor(hero)
  local team, weakest = self:Team(), nil
  local room = EditTeamNewModel.TeamCostLimit() - team:GetTeamCostAndPower():cost()
  for position = 1, POSITIONS do
    local there = team:GetHeroData(position)
    if not there then return position end
    local power = weakest and team:GetHeroData(weakest):FightNum() or hero:FightNum()
    if there:FightNum() < power and hero:TeamCost() <= room + there:TeamCost() then
      weakest = position
    end
  end
  return weakest
end

function EditTeam:GuideTargetAt(position)
  local slot = self.view:Child("Rect_Slots"):Children()[position]
  return slot:Find(self:Team():GetHeroData(position) and "Rect_Hero" or "GameButton_NoData")
end

-- The steps of the guide in a stage's team, shown where they can be done: a hero already in the
-- team leaves only the battle, and one that fits nowhere or would only weaken it the battle of the
-- team as it stands.
function EditTeam:OfferToGuide()
  local step = GuideManager.Id()
  if self.level <= 0 or self.mine_war then return end
  if step < PLACE_STEP or step > AS_IT_STANDS_STEP then return end
  local battle = self.view:Child("GameButton_Battle")
  GuideManager.Add(BATTLE_STEP, battle)
  GuideManager.Add(AS_IT_STANDS_STEP, battle)
  if step == BATTLE_STEP or step == AS_IT_STANDS_STEP then return end
  local hero = SummonedHero()
  local placed = hero ~= nil and self:Team():IsContainHero(hero:ID())
  if step == HERO_STEP and placed then return GuideManager.Next() end
  self.guide_hero = not placed and hero or nil
  self.guide_place = self.guide_hero and self:PlaceFor(self.guide_hero) or nil
  if not self.guide_place then
    return GuideManager.SetGuideId(self.guide_hero and AS_IT_STANDS_STEP or BATTLE_STEP)
  end
  if step == PLACE_STEP then
    return GuideManager.Add(PLACE_STEP, self:GuideTargetAt(self.guide_place))
  end
  if self.mode ~= SHOW_HERO then return self:SetMode(SHOW_HERO) end
  -- Wherever the list was left, his card is scrolled into view: the guide lets no drag through.
  for index, unit in ipairs(self.units) do
    if unit:ID() == self.guide_hero:ID() then
      local card = self.view:Child("Scroll_Pick"):Child("Content"):Children()[index]
      self.view:Child("Scroll_Pick"):BringIntoView(card)
      return GuideManager.Add(HERO_STEP, card)
    end
  end
  -- A step without its target would hold every tap off.
  GuideManager.SetGuideId(BATTLE_STEP)
end

-- The fill tells of the heroes it places, not of the troops and artifacts it gives to heroes
-- already placed: the editor shows the whole team again itself. A fill that finds no hero for
-- any empty position says so, rather than leaving the tap unanswered.
function EditTeam:AutoFill()
  local empty = self:EmptyPositions()
  Teams().AutoFillHeroAndTroop(self.team)
  self:Refresh()
  if empty > 0 and self:EmptyPositions() == empty then
    TipManager.Instance.ShowErrorTip("edit_team_no_hero_free")
  end
end

function EditTeam:EmptyPositions()
  local team, empty = self:Team(), 0
  for position = 1, POSITIONS do
    if not team:GetHeroData(position) then empty = empty + 1 end
  end
  return empty
end

-- A tap on a position makes it the one that the list fills.
function EditTeam:Operate(position)
  if GuideManager.Id() == PLACE_STEP and position == self.guide_place then GuideManager.Next() end
  Teams().SetOperatePosition(position)
  local hero = self:Team():GetHeroData(position)
  Teams().SetOperateDataId(hero and hero:ID() or 0)
  if self.mode == SHOW_TROOP then self:RebuildList() end
  self:Refresh()
end

function EditTeam:ShowMode(mode)
  self.mode = mode
  self.view:Child("Scroll_Pick"):SetActive(mode == SHOW_HERO)
  self.view:Child("Scroll_PickTroops"):SetActive(mode == SHOW_TROOP)
  self.view:Child("Rect_Items"):SetActive(mode == ITEMS)
end

function EditTeam:SetMode(mode)
  self:ShowMode(mode)
  self:RebuildList()
  self:Refresh()
end

-- The window outlives its openings, and the tab it was left on belongs to the team it showed:
-- the next team's first position may have no hero yet, and so no troop to list.
function EditTeam:OpenOnHeroes()
  self:ShowMode(SHOW_HERO)
  self.view:Child("Toggle_Heroes"):SetOn(true)
end

-- What the list offers for the operated position.
function EditTeam:Candidates()
  if self.mode == SHOW_HERO then return EditTeamSortHeroUtil.sortByPower(HeroModel.Heroes()) end
  if self.mode ~= SHOW_TROOP then return {} end
  local hero = self:Team():GetHeroData(Teams().OperatePosition())
  if not hero then return {} end
  return TroopModel.GetSameRelationTroops(hero:ConfHero().relation)
end

function EditTeam:RebuildList()
  local list = self.mode == SHOW_TROOP and "Scroll_PickTroops" or "Scroll_Pick"
  local content = self.view:Child(list):Child("Content")
  for _, card in ipairs(content:Children()) do card:Destroy() end
  self.cards, self.units = {}, self:Candidates()
  for _ in ipairs(self.units) do
    local card
    if self.mode == SHOW_HERO then
      card = HeroItem_New.GetHeroItem(content, HERO_CARD_SCALE)
    else
      card = TroopsItem_New.GetTroopsItem(content)
    end
    self.cards[#self.cards + 1] = card
  end
  self.view:Child("Text_Empty"):SetActive(self.mode ~= ITEMS and #self.units == 0)
end

function EditTeam:RefillList()
  -- The cards' names are drawn at one size, that of the longest of all, scrolled into view or not.
  local cards = self.cards or {}
  local name_scale = self.mode == SHOW_HERO and cards[1] and cards[1]:NameScale(self.units)
  for index, card in ipairs(cards) do
    local unit = self.units[index]
    if self.mode == SHOW_HERO then
      card:ShowForTeam(unit, self.team, function(hero) self:PlaceHero(hero) end)
      card:FitName(name_scale)
    else
      card:ShowForTeam(unit, self.team, function(troop) self:PlaceTroop(troop) end)
    end
  end
end

-- Where a hero tapped in the list goes: the position the player chose, empty or holding the hero
-- tapped there; else the first empty one, so that a hero is replaced only in a full team.
function EditTeam:PositionToFill()
  local team, chosen = self:Team(), Teams().OperatePosition()
  local there = team:GetHeroData(chosen)
  if not there or there:ID() == Teams().OperateDataId() then return chosen end
  for position = 1, POSITIONS do
    if not team:GetHeroData(position) then return position end
  end
  return chosen
end

function EditTeam:PlaceHero(hero)
  local team = self:Team()
  if team:IsContainHero(hero:ID()) then
    return TipManager.Instance.ShowErrorTip("edit_team_hero_in_team")
  end
  -- The cost is weighed without the hero that the new one would replace.
  local chosen, position = Teams().OperatePosition(), self:PositionToFill()
  Teams().SetOperatePosition(position)
  if Teams().GetTeamCostIsExceed(self.team, hero:TeamCost()) then
    Teams().SetOperatePosition(chosen)
    return TipManager.Instance.ShowErrorTip("edit_team_cost_exceed")
  end
  Teams().SetTeamHeroInfo(self.team, position, hero:ID(), ANY_STAR)
  if GuideManager.Id() == HERO_STEP and self.guide_hero and hero:ID() == self.guide_hero:ID() then
    GuideManager.Next()
  end
  self:MoveToNextEmpty()
end

function EditTeam:MoveToNextEmpty()
  local team = self:Team()
  for position = 1, POSITIONS do
    if not team:GetHeroData(position) then
      Teams().SetOperatePosition(position)
      return self:Refresh()
    end
  end
end

-- A troop that leads another position of the team changes places with this position's.
function EditTeam:PlaceTroop(troop)
  local position, team = Teams().OperatePosition(), self:Team()
  for other = 1, POSITIONS do
    local led = team:GetTroopData(other)
    if other ~= position and led and led:ID() == troop:ID() and team:GetHeroData(other) then
      return Teams().SwitchTroopInfo(self.team, position, other)
    end
  end
  Teams().SetTeamTroopInfo(self.team, position, troop:ID())
end

-- The row above the places shows the item of the place shown: the one the player tapped, or where
-- an item tapped in the list is carried or has just gone.
function EditTeam:RefreshItems(team)
  local list = team:itemList()
  for index, place in ipairs(self.places) do
    local id = list[index]
    place:InitUI(index - 1, id and ItemModel.GetDataByKey(id) or nil, function()
      self.place, self.chosen_place = index, index
      self:Refresh()
    end)
  end
  local shown = list[self.place]
  self.top:InitUI(shown and ItemModel.GetDataByKey(shown) or nil, self.place,
    function(index) self:TakeOutItem(index) end)
  if self.mode == ITEMS then self:FillItemList(list) end
end

function EditTeam:FillItemList(list)
  local content = self.view:Child("Scroll_ItemList"):Child("Content")
  for _, row in ipairs(content:Children()) do row:Destroy() end
  local carried = {}
  for _, id in ipairs(list) do carried[id] = true end
  for _, item in ipairs(ItemModel.GetItemForTypeAndStar(1, BATTLE_ITEM_STARS)) do
    local row = ItemForEditTeamListItem_New.GetItemForBag(content)
    row:InitUI(item, carried[item:ID()] == true, function(chosen) self:PickItem(chosen, row) end)
  end
  content:FitLabelsAlike("Text_Name")
end

-- An item tapped in the list goes into the place the player chose. With none chosen it replaces
-- nothing: carried, it is shown where it is; else it fills the first empty place, and in a full
-- team it only shows its tip.
function EditTeam:PickItem(item, row)
  if self.chosen_place > 0 then return self:SetItem(self.chosen_place, item:ID()) end
  local list = self:Team():itemList()
  for index = 1, ITEM_PLACES do
    if list[index] == item:ID() or not list[index] then
      self.place = index
      if not list[index] then return self:SetItem(index, item:ID()) end
      return self:Refresh()
    end
  end
  row:OnClickTip()
end

-- The items close up behind one taken out, so the place it left holds another's, or none.
function EditTeam:TakeOutItem(index)
  self.place, self.chosen_place = 0, 0
  self:SetItem(index, 0)
end

function EditTeam:SetItem(index, id)
  local items = {}
  for slot = 1, ITEM_PLACES do items[slot] = self:Team():itemList()[slot] or 0 end
  for slot = 1, ITEM_PLACES do
    if items[slot] == id and slot ~= index then items[slot] = 0 end
  end
  items[index] = id
  Teams().SetTeamItemInfo(self.team, items)
  self:Refresh()
end

function EditTeam:Rename(name)
  if name == "" then return end
  Teams().SetTeamName(self.team, name)
  self:Refresh()
end

function EditTeam:Save()
  if self:Team():TeamHeroIsEmpty() then return TipManager.Instance.ShowErrorTip("edit_team_no_hero") end
  -- Copies that change nothing are not sent, and no answer would close the window.
  if not Teams().IsEditTeam() then return self:Leave() end
  Teams().CSSaveTeam(false, 0)
end

function EditTeam:OnSaved()
  if not self.starting then self:Leave() end
end

function EditTeam:StartBattle()
  local team = self:Team()
  if team:TeamHeroIsEmpty() then return TipManager.Instance.ShowErrorTip("edit_team_no_hero") end
  if self.titan then return self:AttackTitan() end
  local step = GuideManager.Id()
  if step == BATTLE_STEP or step == AS_IT_STANDS_STEP then GuideManager.Next() end
  -- Without the energy the server would refuse the battle: the way to more opens instead.
  if PlayerModel.GetTokForString("PveEnergy") < EnergyCost(self.level) then
    return WindowManager.ShowWindow(OUT_OF_ENERGY_WINDOW)
  end
  self.starting = true
  Teams().SetLastPveAttackTeamId(self.team)
  Teams().CSSaveTeam(false, 0)
  Net.Request("CSStageLevelBattle",
    { teamId = self.team, levelId = self.level, ident = BattleServerModel.GetGuid() }, true)
end

-- The titan takes one attack for its energy; the team is kept as the next attack's.
function EditTeam:AttackTitan()
  if PlayerModel.GetTokForString("BossEnergy") < 1 then return TipManager.Instance.ShowErrorTip("titan_no_energy") end
  self.starting = true
  Teams().SetLastTitanAttackTeamId(self.team)
  Teams().CSSaveTeam(false, 0)
  Net.Request("CSLeagueBossBattle",
    { teamId = self.team, leagueId = AllianceModel.MyAllianceId(), ident = BattleServerModel.GetGuid() }, true)
end

-- The titan battle did not start: the editor stays, and may send again.
function EditTeam.TitanFightRefused()
  if titan_editor then titan_editor.starting = false end
  TipManager.Instance.ShowErrorTip("battle_start_failed")
end

-- Back to the window that opened this one, if it was opened to return to one; the mine war then
-- selects the team that was edited.
function EditTeam:Leave()
  Teams().DeleteEditTeamData()
  if self.mine_war then Teams().SetCurMineWarSelectId(self.team) end
  WindowMemoryManager.HideWindow(self.view:Id())
end

-- The back key leaves as the back button does, so that nothing it would undo or return to is lost.
function EditTeam:OnBack() self:Leave() end

-- ---- The war's team editor, 1221: the defence team, or the attack team against an enemy

local WarTeam = setmetatable({}, { __index = EditTeam })
Hot_Project.Window_EditTeamAllianceWar = WarTeam
local WAR_WINDOW = 1221
-- The attack team, which is never kept on the server; the other war team is the defence team.
local WAR_ATTACK_TEAM = 202
-- The open war editor and its param, which the battle's start reply reaches it by.
local war_param, war_editor = nil, nil

function EditTeam.RegisterWar()
  WindowManager.RegistWindow({
    Id = WAR_WINDOW, hotClassName = "Hot_Project.Window_EditTeamAllianceWar",
    ResourcePath = "Window_EditTeam/Window_EditTeamAllianceWar",
  })
end

function EditTeam.WarParam() return war_param end

-- The team that the open war editor sent into its fight.
function EditTeam.WarTeamSent() return war_editor and war_editor.sent or nil end

function WarTeam:OnOpen()
  local param = self.view:Data()
  war_param, war_editor = param, self
  self.team = param:teamId()
  self.level = 0
  self.place = 1
  self.starting, self.fought, self.sent = false, false, nil
  if param:clearTeam() then EditTeamNewModel.ClearEditTeamData(self.team) end
  -- The attack team set up before and left without a fight comes back, less the heroes that
  -- have attacked since.
  if self.team == WAR_ATTACK_TEAM then EditTeamNewModel.TakeBackWarAttackTeam() end
  Teams().SetOperateTeamId(self.team)
  Teams().SetOperatePosition(1)
  self:OpenOnHeroes()
  local attacking = param:HasFight()
  self.view:Child("GameButton_Battle"):SetActive(attacking)
  self.view:Child("GameButton_Save"):SetActive(not attacking)
  local enemy = self.view:Child("EditTeamAllianceWarEnemy")
  enemy:SetActive(param:playerId() > 0)
  if param:playerId() > 0 then EditTeamAllianceWarEnemy.Open(enemy, param:playerId()) end
  self:Follow()
end

function WarTeam:OnClose()
  self:PutAside()
  war_param, war_editor = nil, nil
  EditTeam.OnClose(self)
end

-- The attack team is only put aside when no fight is sent: it may be left empty.
function WarTeam:ShowWhatTheTeamCanDo()
  EditTeam.ShowWhatTheTeamCanDo(self)
  if self.team == WAR_ATTACK_TEAM then self.view:Child("GameButton_Save"):SetButtonEnable(true) end
end

-- The attack team is never kept on the server: without a fight to send, it is only put aside.
function WarTeam:Save()
  if self.team == WAR_ATTACK_TEAM then return self:Leave() end
  EditTeam.Save(self)
end

-- Heroes that attacked once in this war stay out of the attack team.
function WarTeam:PlaceHero(hero)
  if self.team == WAR_ATTACK_TEAM and EditTeamNewModel.IsAllianceWarAtkTeamUsed(hero:ID()) then
    return TipManager.Instance.ShowErrorTip("alliance_war_hero_already_use_txt")
  end
  EditTeam.PlaceHero(self, hero)
end

function WarTeam:StartBattle()
  local team = self:Team()
  if team:TeamHeroIsEmpty() then return TipManager.Instance.ShowErrorTip("edit_team_no_hero") end
  if self.fought then return end
  self.fought = true
  self.sent = team
  self.view:Data():OnSendFight(team)
end

-- The attack team is never saved on the server: the model keeps it for the next attack of this
-- war, whether the player left or the lock was refused, until it has fought.
function WarTeam:PutAside()
  if self.team ~= WAR_ATTACK_TEAM then return end
  if self.fought then return EditTeamNewModel.ForgetWarAttackTeam() end
  EditTeamNewModel.PutAsideWarAttackTeam()
end

-- Once a fight has been sent the lock belongs to the battle: leaving never releases it.
function WarTeam:Leave()
  local param = self.view:Data()
  self:PutAside()
  Teams().DeleteEditTeamData()
  if not self.fought then param:OnCloseWindow() end
  WindowMemoryManager.HideWindow(WAR_WINDOW)
end

-- The server refused the fight: the editor stays, holds the lock still, and may send again.
function EditTeam.WarFightRefused()
  if not war_editor then return end
  war_editor.fought = false
  TipManager.Instance.ShowErrorTip("alliance_war_attack_error_001")
end

return EditTeam
