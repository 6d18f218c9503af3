// The account layer's entry points. The client logs in through the SDK bridge instead, so these do
// only what the script layer puts in their slots.
#pragma once

#include <string>

#include "engine/base/service.h"
#include "hotupdate/script.h"

class AccountModel {
 public:
  static void Init() { RunSlot("AccountModel.Init"); }
  static void Login() { RunSlot("AccountModel.Login"); }
  static void Logout() { RunSlot("AccountModel.Logout"); }
  static void Binding() { RunSlot("AccountModel.Binding"); }
  static void SubmitGameData() { RunSlot("AccountModel.SubmitGameData"); }
  static void SendRequestToGameCentralServer(const std::string& open_id, const std::string& token,
                                             const std::string& platform, const Action& callback) {
    RunSlot("AccountModel.SendRequestToGameCentralServer", open_id, token, platform, callback);
  }
  static void OnRequestFinished(const std::string& request, const std::string& response) {
    RunSlot("AccountModel.OnRequestFinished", request, response);
  }

  static void OnLoginTimeOut() { ++Service<AccountModel>().login_time_outs_; }
  static int LoginTimeOutTimes() { return Service<AccountModel>().login_time_outs_; }

 private:
  int login_time_outs_ = 0;
};
