// Words the records of the server's system messages. Part of CommonUtil.
#pragma once

#include <string>
#include <string_view>

struct NoticeTexts {
  // `jsonstr` is {"type": an alliance notice's sn, "params": [...]}. With `br`, each attacker of a
  // list gets a line. Empty for an unknown type; throws std::runtime_error for a broken record.
  static std::string CreateAllianceChatSysMsg(std::string_view jsonstr, bool br);
};
