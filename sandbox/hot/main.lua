-- The client runs this module first, and then calls the entries of hot.hotApp.

Hot_Project = {}
hot = { hotApp = {} }

require("battle")

function hot.hotApp.GetTypeNeedFixed()
  return { "Hot_Project.BattleFixes" }
end
