-- What the sample layer does for the shop: the client leaves it the request for the gift bags on
-- offer, whose answer the client's handler takes.

local replaces = {}
Hot_Project.ShopFixes = { replaces = replaces }

replaces["ShopGiftModel.CSUserShopInfo"] = function()
  Net.Request("CSUserShopInfo", {}, false)
end
