// Everything the network layer needs from the layers above it. Each group is filled in by the
// folder it names, from its Register function; what is left empty does nothing, or reads as false.
//
//   NetHost::Instance().game.is_in_battle = {Owner::Forever(), [] { return ...; }};
//
// Server handlers are added with MessageManger::Add, and what a session forgets with SessionReset.
#pragma once

#include <string>
#include <string_view>

#include "core/singleton.h"
#include "engine/base/callback.h"
#include "engine/base/payload.h"
#include "protocol/messages_fwd.h"

struct NetHost final : SimpleSingleton<NetHost> {
  // The windows whose being open changes what the session does, by window id.
  enum class Window {
    kLogin = 1101,
    kStart = 1102,
    kChat = 2001,
    kNotice = 2401,
    kAccountDeleted = 3100,
    kBan = 3103,
  };

  // Rows of the load-data table.
  enum class LoadStep {
    kConnecting = 11,
    kConnected = 12,
    kConnectFailed = 22,
    kReconnected = 23,
    kReconnectFailed = 24,
  };

  // Texts are already localised.
  struct Dialog {
    std::string title;
    std::string message;
    std::string button;
    Action on_click;
  };

  // ui/
  struct Ui {
    Callback<bool(Window)> is_open;
    Callback<void(Window)> open;
    Callback<bool()> is_battle_screen;
    Action hide_screens;
    Action hide_windows;  // The face layer, then every window.
    Action show_wait_tip;
    Action hide_wait_tip;
    Action show_network_tip;
    Action hide_network_tip;
    Action hide_all_tips;
    Callback<void(const std::string& text)> show_error_tip;
    Callback<void(const Dialog&)> show_dialog;
    Action hide_dialog;
  } ui;

  // player/
  struct Player {
    Callback<void(const std::string& account)> set_uid;
    Callback<std::string()> sdk_id;
    Callback<std::string()> lobby_token;
    Callback<std::string()> login_token;
    Action clear_invite_code;
  } player;

  // platform/
  struct Platform {
    // Adds the package name and the device facts to either kind of login, and to one through the
    // SDK its language, country, system, channel and ids.
    Callback<void(msg::CSLogin&, bool through_sdk)> describe_device;
    Callback<void(LoadStep)> report_step;
    Action show_game_notice;   // Runs the start-up again from the notice on.
    Action start_lobby_login;  // As the account that the SDK has switched to.
  } platform;

  struct Game {
    Callback<bool()> is_in_battle;      // battle/
    Callback<bool()> is_guide;          // guide/
    Callback<bool()> is_offline_guide;  // guide/: the first tutorial answers requests itself.
    // guide/: true when a received message is held back, to be delivered later.
    Callback<bool(int msgid, const msg_base& msg)> hold_message;
    Action request_chat_login;  // social/
    Action restart_update;      // assets/: forgets the remote lists and checks the version again.
  } game;

  // hotupdate/. Handlers are replaced with IMessageHandler::Replace or added with
  // MsgHandler::RegIL.
  struct Script {
    Action init_message_manager;
    Action dispose_message_manager;
    // Runs on the main thread. An empty result drops the frame.
    Callback<Payload(int msgid, std::string_view body)> parse;
  } script;
};
