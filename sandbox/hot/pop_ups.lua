-- The presenter of the pop-up queue.

local presenter = {}
Hot_Project.HotMessageQueueManager = presenter

local TODAY_TAKEN = 3
local BATTLE_PASS_GIFT = 1501

-- A calendar advertises its day only while the day is still to be taken; false when it shows
-- nothing.
local function CalendarDay(window, kind)
  return function()
    local today = ActivityModel.todayCalendarGiftDic()[kind]
    if today ~= nil and today.status == TODAY_TAKEN then return false end
    WindowManager.ShowWindow(window)
  end
end

-- By pop-up type: the id of its window, which gets the pop-up's first datum, or else a function that
-- gets all of its data and returns false when it shows nothing. A gift offer window takes its data
-- from the client, which opens it only while an offer of its kind is held.
local POP_UPS = {
  [400] = function(notice) AllianceNotificationModel.ShowAllianceTwiceNotarize(notice) end, -- AllianceJoin
  [5] = 2305, -- BuyGemSuccess
  [6] = 2315, -- VoucherBuyGemSuccess
  [7] = function() ShopModel.ShowNextGiftWindow() end, -- BuyGiftSuccess
  [8] = 2316, -- BuyVoucherSuccess
  [10] = CalendarDay(2511, 1001), -- ChristmasGift
  [20] = 2516, -- CalendarGift
  [30] = CalendarDay(2532, 1005), -- AnniversaryGift
  [40] = 2501, -- NewbieGift
  [41] = 2529, -- FantasticOpening
  [45] = 2520, -- CarnivalGift
  [47] = 2530, -- FirstPayGift
  [50] = 2512, -- NewYearsGift
  [53] = 2539, -- BlackFridayGift
  [55] = 2523, -- S2ChallengeGift
  [56] = 2524, -- ChallengeGift
  [57] = 2538, -- S3ChallengeGift
  [58] = 4113, -- TavernChallengeGift
  [59] = 6103, -- ArtifactChallengeGift
  [60] = 4114, -- VipGift
  [70] = 2502, -- Diamond1Gift
  [80] = 2503, -- Diamond2Gift
  [90] = 2504, -- Diamond3Gift
  [100] = 2505, -- Diamond4Gift
  [110] = 2513, -- TalentGift
  [120] = 2514, -- ElementGift
  [121] = 2517, -- MonthlyGift
  [130] = 2508, -- MopItemGift
  [140] = 2506, -- HeroAscendedGift
  [150] = 2507, -- CollectionGift
  [151] = 2518, -- DuplexGift
  [153] = 2531, -- OneYearGift
  [160] = 2515, -- SpringFestivalGift
  [165] = 4112, -- HeroUltimateTrainGift
  [170] = 2509, -- HeroTrainGift
  [180] = 2510, -- HeroGift
  [190] = 2521, -- ValhollGift1
  [191] = 2522, -- ValhollGift2
  [200] = 2525, -- ResourcesGift
  [201] = 2535, -- ResourcesFoodGift
  [202] = 2536, -- ResourcesIronGift
  [203] = 2537, -- ResourcesOreGift
  [209] = function() BattlePassModel.ShowOpenNotice() end, -- BattlePassOpen
  [210] = function() -- BattlePassGift, while it is on sale
    if GiftModel.GetGiftByTypeValue(BATTLE_PASS_GIFT) == nil then return false end
    WindowManager.ShowWindow(3105)
  end,
  [211] = 2526, -- MilitaryExpGift
  [212] = 2527, -- OptionalGift
  [213] = 2528, -- ArtifactGift
  [214] = 2534, -- PubGift
  [215] = 2544, -- ClimbGift
  [220] = 2533, -- AllianceGift
  [250] = function() -- AllianceTitanHuntResults
    if Hot_Project.TitanBattleResultDue then return false end
    WindowManager.ShowWindow(1814)
  end,
  [260] = 1820, -- AllianceWarResults
  [290] = 1132, -- BindAccount
  [300] = 1905, -- PVP
  [600] = 2309, -- VipPast
  [610] = 2310, -- VipRenew
  [750] = function(due) Net.Request("CSGetInviteReward", { rtype = due }, false) end, -- Invite
  [760] = 2901, -- Invited
  [790] = 5006, -- RadodivTowerOpen
  [822] = 1325, -- NewMonthlyRaceGift
  [830] = 4118, -- SevenSignIn
  [1000] = 2601, -- Rate
  [1010] = 4115, -- TokenGift
  [1020] = 4116, -- RadodivTowerGift
  [1021] = 4119, -- NewRadodivTowerGift
  [1030] = 5200, -- MythologyGift
  [1040] = CalendarDay(5300, 1003), -- CalendarNewGift
  [1050] = function() -- SevenDayGift, once a day while it has something to show
    if not SevenDayGiftModel.IsPopUpDue() then return false end
    WindowManager.ShowWindow(5901)
  end,
  [1060] = function(reward) Hot_Project.RaidFixes.ShowSeasonReward(reward) end, -- TournamentReward
  [1072] = 2540, -- S2EventGift
  [1073] = 2541, -- MonthEventGift
  [1074] = 2542, -- TavernEventGift
  [1075] = 2543, -- RadodivEventGift
  [1080] = 6401, -- AllianceRecommend
  [1081] = 6601, -- S4ChallengeGift
  [1082] = 6901, -- MysteriousGift
  [1083] = 6801, -- PuzzleGift
  [1084] = 6602, -- S5ChallengeGift
  [1201] = 1215, -- HeroBreakThroughNotify
}

local available = {}

function presenter.InitGiftList()
  for kind, pop_up in pairs(POP_UPS) do
    if type(pop_up) == "function" or WindowManager.Exists(pop_up) then available[kind] = pop_up end
  end
end

local function Show(kind, pop_up)
  if type(pop_up) ~= "function" and GiftWindows.IsGiftWindow(pop_up) then
    return GiftWindows.Show(pop_up)
  end
  local data = MessageQueueManager.GetMsgDataDict()[kind] or {}
  if type(pop_up) == "function" then
    if pop_up(table.unpack(data)) == false then return false end
  else
    WindowManager.ShowWindow(pop_up, data[1])
  end
  return true
end

function presenter.MessageTip(kind)
  local pop_up = available[kind]
  if not pop_up then return false end
  -- An offer that this start leaves out is let go, and the queue goes on.
  if not OfferPopUps.MayShow(kind) then
    MessageQueueManager.CheckMessageQueue()
    return true
  end
  local shown = Show(kind, pop_up)
  if shown then OfferPopUps.Shown(kind) end
  return shown
end

-- The offers whose kind the client leaves to this layer, by kind: their pop-up types.
local GIFT_POP_UPS = {
  [1203] = 57, -- S3ChallengeGift
  [1206] = 59, -- ArtifactChallengeGift
  [1207] = 1081, -- S4ChallengeGift
  [1208] = 1082, -- MysteriousGift
  [1211] = 1084, -- S5ChallengeGift
  [1501] = 210, -- BattlePassGift
}

local gift_model = {}
Hot_Project.HotGiftModel = gift_model

function gift_model.CheckAddMessageTip(kind, sn)
  local pop_up = GIFT_POP_UPS[kind]
  if pop_up then MessageQueueManager.AddMessage(pop_up, false) end
end
