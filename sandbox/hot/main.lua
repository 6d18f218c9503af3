-- The client runs this module first, and then calls the entries of hot.hotApp.

Hot_Project = {}
hot = { hotApp = {} }

local battle = require("battle")
local edit_team = require("edit_team")
local battle_result = require("battle_result")
local mines = require("mines")
require("pop_ups")
local network = require("network")
local bag = require("bag")
local rankings = require("rankings")
local raids = require("raids")
local alliance_calendar = require("alliance_calendar")
require("tutorial")
require("gift_chain")
require("summon_tips")
require("shop")
require("home")

function hot.hotApp.GetTypeNeedFixed()
  return { "Hot_Project.BattleFixes", "Hot_Project.NetworkFixes", "Hot_Project.MineFixes",
           "Hot_Project.RaidFixes", "Hot_Project.TutorialFixes", "Hot_Project.GiftChainFixes",
           "Hot_Project.SummonFixes", "Hot_Project.ShopFixes", "Hot_Project.ItemFixes",
           "Hot_Project.HomeFixes" }
end

function hot.hotApp.Init()
  network.BindWaitingHooks()
  bag.Register()
  edit_team.Register()
  edit_team.RegisterWar()
  battle.Register()
  battle_result.Register()
  mines.Register()
  rankings.Register()
  raids.Register()
  alliance_calendar.Register()
end

-- Modules to load now, and not when they are first needed.
function hot.hotApp.GetPreWarmType()
  return { "menu.main_menu" }
end

hot.hotApp.InitMessageManager = network.RegisterHandlers
hot.hotApp.DisposeMessageManager = network.UnregisterHandlers
