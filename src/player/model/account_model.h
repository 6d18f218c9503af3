// The account layer's entry points. The client logs in through the SDK bridge instead, so these do
// only what the script layer puts in their slots.
#pragma once

#include <string>

#include "engine/base/service.h"
#include "hotupdate/script.h"

class AccountModel {
 public:
  static void Init();
  static void Login();
  static void Logout();
  static void Binding();
  static void SubmitGameData();
  static void SendRequestToGameCentralServer(const std::string& open_id, const std::string& token,
                                             const std::string& platform, const Action& callback);
  static void OnRequestFinished(const std::string& request, const std::string& response);

  static void OnLoginTimeOut();
  static int LoginTimeOutTimes();

 private:
  int login_time_outs_ = 0;
};
