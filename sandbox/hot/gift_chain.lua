-- What the sample layer says about a step of the treasure trail, whose help has no body in the
-- client.

local replaces = {}
Hot_Project.GiftChainFixes = { replaces = replaces }

-- In world units: the tip stands this far above the middle of the button, clear of it.
local ABOVE_THE_BUTTON = 0.3

replaces["CustomizedGiftPackageItem.OnHelpClick"] = function(button)
  local at = button:WorldPosition()
  TipManager.Instance.ShowCommonTip(Tr("giftchain_window_title"), Tr("giftchain_help_text"),
                           { x = at.x, y = at.y + ABOVE_THE_BUTTON })
end
