// Hero kinds that the server defines at login. They join ConfHero until the next reload.
#pragma once

namespace google::protobuf {
class Message;
}

// Takes SCHeroConfInfo. Its records are matched to the columns by field name, which keeps the
// tables independent of the generated messages. A kind that already has a row is left alone.
void AddServerHeroes(const google::protobuf::Message& hero_conf_info);
