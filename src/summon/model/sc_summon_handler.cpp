/*
 * Receives the server's summon messages and passes each to SummonModel, keeping nothing itself.
 * Register subscribes one handler per message type, and the parameter type of the handler selects
 * the message. Old and new forms of the same reply have separate handlers, and the model converts
 * the new form into the old.
 */
#include "summon/model/sc_summon_handler.h"

#include "protocol/summon.pb.h"
#include "script/hot_fix.h"
#include "summon/model/summon_model.h"

void SCSummonHandler::Register() {
  // Register runs on an object and passes this; the handlers are static and pass nullptr instead.
  HOTFIX(this);
  On(&SCSummonHandler::OnSCSummonInfo);
  On(&SCSummonHandler::OnSCSummonHero);
  On(&SCSummonHandler::OnSCSummonOpenSignBox);
  On(&SCSummonHandler::OnSCSummonInfoNew);
  On(&SCSummonHandler::OnSCSummonHeroNew);
  On(&SCSummonHandler::OnSCSummonOptionalHero);
}

void SCSummonHandler::OnSCSummonInfo(const msg::SCSummonInfo& info) {
  HOTFIX(nullptr, info);
  SummonModel::Instance().InitSummonInfo(info);
}

void SCSummonHandler::OnSCSummonHero(const msg::SCSummonHero& reply) {
  HOTFIX(nullptr, reply);
  SummonModel::Instance().InitSCSummonHero(reply);
}

void SCSummonHandler::OnSCSummonOpenSignBox(const msg::SCSummonOpenSignBox& reply) {
  HOTFIX(nullptr, reply);
  SummonModel::Instance().InitSCSummonOpenSignBox(reply);
}

void SCSummonHandler::OnSCSummonInfoNew(const msg::SCSummonInfoNew& info) {
  HOTFIX(nullptr, info);
  SummonModel::Instance().InitSummonInfoNew(info);
}

void SCSummonHandler::OnSCSummonHeroNew(const msg::SCSummonHeroNew& reply) {
  HOTFIX(nullptr, reply);
  SummonModel::Instance().InitSCSummonHeroNew(reply);
}

// Unlike the others, this forwards to a model method of the same name, not to an Init method.
void SCSummonHandler::OnSCSummonOptionalHero(const msg::SCSummonOptionalHero& reply) {
  HOTFIX(nullptr, reply);
  SummonModel::Instance().OnSCSummonOptionalHero(reply);
}
