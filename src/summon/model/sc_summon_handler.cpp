#include "summon/model/sc_summon_handler.h"

#include "protocol/summon.pb.h"
#include "summon/model/summon_model.h"

void SCSummonHandler::Register() {
  On(&SCSummonHandler::OnSCSummonInfo);
  On(&SCSummonHandler::OnSCSummonHero);
  On(&SCSummonHandler::OnSCSummonOpenSignBox);
  On(&SCSummonHandler::OnSCSummonInfoNew);
  On(&SCSummonHandler::OnSCSummonHeroNew);
  On(&SCSummonHandler::OnSCSummonOptionalHero);
}

void SCSummonHandler::OnSCSummonInfo(const msg::SCSummonInfo& info) {
  SummonModel::Instance().InitSummonInfo(info);
}

void SCSummonHandler::OnSCSummonHero(const msg::SCSummonHero& reply) {
  SummonModel::Instance().InitSCSummonHero(reply);
}

void SCSummonHandler::OnSCSummonOpenSignBox(const msg::SCSummonOpenSignBox& reply) {
  SummonModel::Instance().InitSCSummonOpenSignBox(reply);
}

void SCSummonHandler::OnSCSummonInfoNew(const msg::SCSummonInfoNew& info) {
  SummonModel::Instance().InitSummonInfoNew(info);
}

void SCSummonHandler::OnSCSummonHeroNew(const msg::SCSummonHeroNew& reply) {
  SummonModel::Instance().InitSCSummonHeroNew(reply);
}

void SCSummonHandler::OnSCSummonOptionalHero(const msg::SCSummonOptionalHero& reply) {
  SummonModel::Instance().OnSCSummonOptionalHero(reply);
}
