#include "summon/model/sc_summon_handler.h"

#include "protocol/summon.pb.h"
#include "summon/model/summon_model.h"

void SCSummonHandler::Register() {
  On<msg::SCSummonInfo>([](const auto& info) { SummonModel::Instance().InitSummonInfo(info); });
  On<msg::SCSummonHero>([](const auto& reply) { SummonModel::Instance().InitSCSummonHero(reply); });
  On<msg::SCSummonOpenSignBox>(
      [](const auto& reply) { SummonModel::Instance().InitSCSummonOpenSignBox(reply); });
  On<msg::SCSummonInfoNew>(
      [](const auto& info) { SummonModel::Instance().InitSummonInfoNew(info); });
  On<msg::SCSummonHeroNew>(
      [](const auto& reply) { SummonModel::Instance().InitSCSummonHeroNew(reply); });
  On<msg::SCSummonOptionalHero>(
      [](const auto& reply) { SummonModel::Instance().OnSCSummonOptionalHero(reply); });
}
