-- The layer's side of the two connections: its parser, its handlers and the timed waits.

local network = {}

-- What the client leaves to the layer of the server's messages.
local replaces = {}
Hot_Project.NetworkFixes = { replaces = replaces }

function replaces.SCGameError(error)
  LogWarning(("game error %d: %s"):format(error.errorCode, error.errorMsg or ""))
end

HotMsg = { MsgParser = { Parse = Messages.Decode } }

-- Classes with Register and UnRigester. The client handles every message that the sandbox sends.
local HANDLER_CLASSES = {}
local handlers = {}

function network.RegisterHandlers()
  for _, class in ipairs(HANDLER_CLASSES) do
    handlers[class] = handlers[class] or MessageManger.NewHandler(class)
    handlers[class]:Register()
  end
end

function network.UnregisterHandlers()
  for _, handler in pairs(handlers) do handler:UnRigester() end
end

local function WaitingHooks(has_indicator)
  local hooks, timer, shown = { DebugLogAction = print }, nil, false

  function hooks.ShowWaiting()
    shown = has_indicator
    if shown then TipManager.Instance.WaitTips() end
  end

  function hooks.HideWaiting()
    if timer then timer:Stop() end
    if shown then TipManager.Instance.HideWaitTips() end
    timer, shown = nil, false
  end

  function hooks.ShowWaitingWithTimeout(seconds, on_timeout)
    hooks.HideWaiting()
    hooks.ShowWaiting()
    timer = Delay(seconds, function()
      timer = nil
      hooks.HideWaiting()
      if on_timeout then on_timeout() end
    end)
  end

  function hooks.PrintErrorCode(message, code)
    LogWarning(("message %d failed with code %d"):format(message, code))
  end

  function hooks.MustUpdateNewVersion()
    TipManager.Instance.ShowErrorTip("main_menu_must_update")
  end

  return hooks
end

function network.BindWaitingHooks()
  CommonEvent.Bind(WaitingHooks(true))
  NewChatCommonEvent.Bind(WaitingHooks(false))
end

return network
