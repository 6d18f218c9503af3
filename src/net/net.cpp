/*
 * Turns each static call into a signal on a hooks service, one for the game connection and another
 * for chat, and keeps no state of its own.
 */
#include "net/net.h"

#include "engine/base/service.h"

GameConnectionHooks& Net::Hooks() { return Service<GameConnectionHooks>(); }

void Net::Send(const msg_base& data, bool isWait) { Hooks().SendWait.Emit(data, isWait); }

// The body is already encoded, so it goes out on its own signal: a listener on SendWait does not
// see it.
void Net::Send(int msgId, std::string_view buf, bool isWait) {
  Hooks().HotSendWait.Emit(msgId, buf, isWait);
}

void Net::Connect(const ServerAddress& address) { Hooks().Connect.Emit(address); }
void Net::ReConnect() { Hooks().ReConnect.Emit(); }
void Net::Disconnect() { Hooks().Disconnect.Emit(); }
void Net::HandShakeSuccess() { Hooks().HandShakeSuccess.Emit(); }

ConnectionHooks& NewChatNet::Hooks() { return Service<ConnectionHooks>(); }

void NewChatNet::Send(const msg_base& data, bool isWait) { Hooks().SendWait.Emit(data, isWait); }
void NewChatNet::Connect(const ServerAddress& address) { Hooks().Connect.Emit(address); }
void NewChatNet::ReConnect() { Hooks().ReConnect.Emit(); }
void NewChatNet::Disconnect() { Hooks().Disconnect.Emit(); }
