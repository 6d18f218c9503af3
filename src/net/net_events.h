// What the game connection and the chat connection report.
#pragma once

#include <string>

#include "core/singleton.h"
#include "engine/base/signal.h"

// The session manager listens to these.
struct ConnectionEvents {
  Signal<> OnConnect;
  Signal<> OnReconnect;
  Signal<> OnConnectFailed;  // Not raised: a failed first connect is OnConnectTimeOut.
  Signal<> OnReConnectFailed;
  Signal<> OnConnectTimeOut;
  Signal<> OnDisConnect;
};

struct NetEvent final : ConnectionEvents, SimpleSingleton<NetEvent> {
  // The server has taken the session back after a reconnect. A window that asked for something
  // while the connection was down can ask again.
  Signal<> OnResumed;
};
struct NewChatNetEvent final : ConnectionEvents, SimpleSingleton<NewChatNetEvent> {};

// The script layer listens to these. The connections raise only the two that end or time a wait.
struct WaitingEvents {
  Signal<> ShowWaiting;
  Signal<> HideWaiting;
  // Seconds, and what to do when they pass before HideWaiting.
  Signal<float, Action> ShowWaitingWithTimeout;
  Signal<int, int> PrintErrorCode;
  Signal<> MustUpdateNewVersion;
  Signal<const std::string&> DebugLogAction;
};

struct CommonEvent final : WaitingEvents, SimpleSingleton<CommonEvent> {};
struct NewChatCommonEvent final : WaitingEvents, SimpleSingleton<NewChatCommonEvent> {};
