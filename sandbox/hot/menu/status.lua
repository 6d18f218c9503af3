-- The top of the main menu: who the player is, and what they have.

local status = {}

local PROFILE_WINDOW, SHOP_WINDOW = 1141, 2301

-- By token name; the node is Rect_<token>.
local COUNTERS = {
  Gem = { title = "resource_name_1", info = "resource_desc_1" },
  Food = { title = "resource_name_2", info = "resource_desc_2", filled = true },
  Mineral = { title = "resource_name_3", info = "resource_desc_3", filled = true },
  Recruit = { title = "resource_name_4", info = "resource_desc_4", filled = true },
  PveEnergy = { title = "main_menu_energy", info = "main_menu_energy_desc", filled = true, of_max = true, flask = 4001 },
  RaidEnergy = { title = "main_menu_raid_energy", info = "main_menu_raid_energy_desc", filled = true, of_max = true, flask = 4002 },
}

local function Fraction(part, whole) return whole > 0 and part / whole or 0 end

local function CanRefill(token, flask)
  return flask and ItemModel.GetNumByID(flask) > 0
    and PlayerModel.GetTokForString(token) < PlayerModel.GetTokMax(token)
end

function status.Bind(view)
  view:OnClick("GameButton_Profile", function()
    if WindowManager.Exists(PROFILE_WINDOW) then WindowManager.ShowWindow(PROFILE_WINDOW) end
  end)
  view:Child("GameButton_BuyGems"):SetActive(WindowManager.Exists(SHOP_WINDOW))
  view:OnClick("GameButton_BuyGems", OpenGemShop)
  for token, counter in pairs(COUNTERS) do
    local node = view:Child("Rect_" .. token)
    view:OnClick(node, function()
      if CanRefill(token, counter.flask) then return Energy.OfferRefill(counter.flask) end
      TipManager.Instance.ShowCommonTip(Tr(counter.title), Tr(counter.info), node:WorldPosition())
    end)
  end
  ResourceHarvestManager.SetMainUITarget(view:Child("Rect_Food"), view:Child("Rect_Mineral"),
                                         view:Child("Rect_Recruit"))
  ResourceHarvestManager.SetGemTarget(view:Child("Rect_Gem"))
end

function status.ShowPlayer(view)
  AvatarItem.ShowOwn(view:Child("AvatarItem"))
  view:Child("Text_PlayerName"):SetText(EscapeMarkup(PlayerModel.Name()))
  view:Child("Image_Level/Text_Level"):SetText(tostring(PlayerModel.Level()))
  view:Child("Slider_Exp"):SetValue(Fraction(PlayerModel.Exp(), PlayerModel.MaxExp()))
end

function status.ShowCounters(view)
  for token, counter in pairs(COUNTERS) do
    local node = view:Child("Rect_" .. token)
    local amount = PlayerModel.GetTokForString(token)
    local text = NumHelper.ToNumberString(amount)
    if counter.filled then
      local most = PlayerModel.GetTokMax(token)
      node:Child("Slider"):SetValue(Fraction(amount, most))
      if counter.of_max then text = text .. "/" .. NumHelper.ToNumberString(most) end
    end
    node:Child("Text_Amount"):SetText(text)
  end
end

return status
