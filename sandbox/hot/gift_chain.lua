-- What the sample layer says about a step of the treasure trail, whose help has no body in the
-- client.

local help_tip = require("help_tip")

local replaces = {}
Hot_Project.GiftChainFixes = { replaces = replaces }

-- In world units: the tip stands this far above the middle of the button, clear of it.
local ABOVE_THE_BUTTON = 0.3

replaces["CustomizedGiftPackageItem.OnHelpClick"] = function(item)
  help_tip.Beside(item:Child("GameButton_Help"), "giftchain_window_title", "giftchain_help_text", ABOVE_THE_BUTTON)
end
