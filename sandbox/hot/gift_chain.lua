-- What the sample layer says about a step of the treasure trail, whose help has no body in the
-- client.

local replaces = {}
Hot_Project.GiftChainFixes = { replaces = replaces }

replaces["CustomizedGiftPackageItem.OnHelpClick"] = function(button)
  TipManager.ShowCommonTip(Tr("giftchain_window_title"), Tr("giftchain_help_text"),
                           button:WorldPosition())
end
