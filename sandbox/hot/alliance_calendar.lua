-- The alliance's calendar: a gift for each day of the week that the alliance holds for its
-- members. Today's is bought here, for gems or for nothing; a tap on another day says why it
-- cannot be had.

local Calendar = {}
Hot_Project.Window_AllianceCalendar = Calendar

Calendar.WINDOW = 2545
Calendar.KIND = 4000  -- Its activity type, which gives the offers of gift kind 1903.

local FREE, GEMS = 3, 2
local TODAY, TODAY_TAKEN, PAST_TAKEN = 2, 3, 5

function Calendar.Register()
  WindowManager.RegistWindow({
    Id = Calendar.WINDOW, hotClassName = "Hot_Project.Window_AllianceCalendar",
    ResourcePath = "Window_Gift/Window_AllianceCalendar", Level = 2, HasModal = true,
  })
end

-- The days of the running calendar, in their order; none while it does not run.
function Calendar.Days()
  return ActivityModel.calendarGiftDic()[Calendar.KIND] or {}
end

local function IsFree(sn)
  local package = Conf.Get("RechargePackage", sn)
  return package ~= nil and package.sellType == FREE
end

-- The price of a day sold for gems, as the store shows it; none for a free day.
local function GemPrice(sn)
  local package = Conf.Get("RechargePackage", sn)
  if package and package.sellType == GEMS then return package.showPrice end
  return nil
end

function Calendar:OnInit()
  local view = self.view
  view:OnClick("GameButton_Close", function() view:Close() end)
  view:OnClick("GameButton_Buy", function() self:Buy() end)
  -- Grey once today's gift is taken, it says so.
  view:OnUnEnableClick("GameButton_Buy", function()
    if self.today and self.today.status == TODAY_TAKEN then
      TipManager.Instance.ShowErrorTip("gift_offer_claimed_tips")
    end
  end)
  self.cells = {}
end

function Calendar:OnOpen()
  self.view:Listen("ApplicationCMD_MAIN_UI_GIFT_UPDATE", function() self:Refresh() end)
  self:Refresh()
end

function Calendar:Refresh()
  local holder = self.view:Child("Days")
  self.today = nil
  for index, day in ipairs(Calendar.Days()) do
    local cell = self.cells[index]
    if not cell then
      cell = AllianceCalendarGiftItem.GetItem(holder)
      self.cells[index] = cell
    end
    -- A day taken is no longer free to take.
    local taken = day.status == TODAY_TAKEN or day.status == PAST_TAKEN
    cell:SetData(day.sn, day.num, index, day.sn, day.status, IsFree(day.sn) and not taken)
    if day.status == TODAY or day.status == TODAY_TAKEN then self.today = day end
  end
  local button = self.view:Child("GameButton_Buy")
  local today = self.today
  button:SetActive(today ~= nil)
  self.view:Child("Rewards"):SetActive(today ~= nil)
  if not today then return end
  -- What today's gift holds.
  AllianceCalendarGiftItem.ShowRewards(self.view:Child("Rewards"), today.sn)
  local taken = today.status == TODAY_TAKEN
  local price = not taken and GemPrice(today.sn)
  -- A price in gems shows the gem, as the days' cells do.
  button:Child("Price/Gem"):SetActive(price and true or false)
  local label = taken and Tr("rewards_Claimed") or price or Tr("summon_free_txt_001")
  button:Child("Price/Text"):SetText(label)
  button:SetButtonEnable(not taken)
end

function Calendar:Buy()
  local today = self.today
  if not today or today.status == TODAY_TAKEN then return end
  local sn = today.sn
  local function buy() Net.Request("CSBuyNoRechargeGift", { sn = sn }, true) end
  local price = GemPrice(sn)
  if not price then return buy() end
  -- Gems go only once the player has said so, to a question that names the gift and its price;
  -- the calendar stays open beneath it.
  local gems = tonumber(price) or 0
  local sell = Conf.Get("Sell", sn)
  local gift = sell and Tr(sell.name) or Tr("alliance_calendar_gift_name")
  ConfirmGemCostOver(Calendar.WINDOW, gems, buy,
    Tr("calendar_gift_gem_question", gift, NumHelper.WholeNumber(gems)))
end

return Calendar
