/*
 * Hands each call and its arguments to the script layer's slot, and natively does no more than
 * count login timeouts.
 */
#include "player/model/account_model.h"

#include "script/hot_fix.h"

void AccountModel::Init() { HOTFIX(nullptr); }

void AccountModel::Login() { HOTFIX(nullptr); }

void AccountModel::Logout() { HOTFIX(nullptr); }

void AccountModel::Binding() { HOTFIX(nullptr); }

void AccountModel::SubmitGameData() { HOTFIX(nullptr); }

void AccountModel::SendRequestToGameCentralServer(const std::string& open_id,
                                                  const std::string& token,
                                                  const std::string& platform,
                                                  const Action& callback) {
  HOTFIX(nullptr, open_id, token, platform, callback);
}

void AccountModel::OnRequestFinished(const std::string& request, const std::string& response) {
  HOTFIX(nullptr, request, response);
}

void AccountModel::OnLoginTimeOut() {
  HOTFIX(nullptr);
  // The method is static, so the count lives in the AccountModel service, the same instance that
  // LoginTimeOutTimes reads. Nothing here sets it back to zero.
  ++Service<AccountModel>().login_time_outs_;
}

int AccountModel::LoginTimeOutTimes() {
  HOTFIX_RETURN(nullptr);
  return Service<AccountModel>().login_time_outs_;
}
