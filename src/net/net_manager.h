// The two connections. Features send through net.h; the tick calls Update on those that exist.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/service.h"
#include "net/connection_manager.h"

class NetManager final : public ConnectionManager {
 public:
  static NetManager& Instance() { return Service<NetManager>(); }
  static NetManager* GetInstance() { return FindService<NetManager>(); }
  static void ClearInstance() { ResetService<NetManager>(); }

  NetManager();

  void RegisterEvents() override;
  void Send(const msg_base& msg, bool isWait) override;
  void HotSend(int msgId, std::string_view buf, bool isWait);
  void HandShakeSuccess() { client_.HandShakeSuccess(); }

  // When the application resumes: pings if one is due, or gives the session up for lost.
  void CheckConnect();

 private:
  void OnUnreachable() override;
  void SayNotSent(int msgId);

  std::vector<double> time_out_list_;  // When the network was found unreachable.
};

class NewChatNetManager final : public ConnectionManager {
 public:
  static NewChatNetManager& Instance() { return Service<NewChatNetManager>(); }
  static NewChatNetManager* GetInstance() { return FindService<NewChatNetManager>(); }

  NewChatNetManager();

  void Send(const msg_base& msg, bool isWait) override;
  void LogInfo(std::string_view text) const override;

  // When the application resumes: pings a live connection and closes a dead one.
  void CheckConnect();

 private:
  void OnUnreachable() override;
};
