// The numbers that the game and the platform SDK agree on.
#pragma once

#include <cstdint>

struct SDKConstants {
  // Kinds of platform account.
  static constexpr int TAG_GOOGLE = 0;
  static constexpr int TAG_FACEBOOK = 1;
  static constexpr int TAG_GAMECENTER = 2;

  // Why binding, unbinding or switching failed.
  static constexpr int CODE_FAILED = -100;
  static constexpr int CODE_EXCEPTION = 400;
  static constexpr int CODE_TIMEOUT = 408;
  static constexpr int CODE_USER_NOTFOUND = 494;
  static constexpr int CODE_USER_HASBINDED = 635;  // to another game account
  static constexpr int CODE_USER_NOTBINDED = 636;
  static constexpr int CODE_LASTONE_NOTALLOW = 637;
  static constexpr int CODE_CANCEL = 999;
  static constexpr int CODE_HAVEONE_NOTALLOW = 1088;  // a binding of this kind exists
  static constexpr int CODE_SAMEUSER = 1099;

  // Kinds of player report.
  static constexpr int EVENT_CREATE_ROLE = 1000;
  static constexpr int EVENT_LOGIN_GAME = 1001;
  static constexpr int EVENT_LEVEL_UP = 1002;
  static constexpr int EVENT_PAY = 1003;
  static constexpr int EVENT_USERGUIDE_START = 1004;
  static constexpr int EVENT_USERGUIDE_COMPLETE = 1005;
  static constexpr int EVENT_CASTLE_LEVELUP = 1006;
  static constexpr int EVENT_COMPLETE_SEASON = 1007;
  static constexpr int EVENT_FIVESTAR_HERO = 1008;

  // Kinds of local notification.
  static constexpr int NOTIFY_RESOURCE = 1;
  static constexpr int NOTIFY_ACTIVITY = 2;
  static constexpr int NOTIFY_STRENGTH = 3;
  static constexpr int NOTIFY_NORMAL = 4;
  static constexpr int COUNT_NOTIFYTYPE = 4;

  // The SDK's own vocabulary, which the game does not act on.
  static constexpr int DB_VERSION = 3;
  static constexpr int64_t TIME_RETRY_INTERVAL = 120'000;
  static constexpr int TYPE_GUEST_LOGIN = 1;
  static constexpr int TYPE_THIRD_LOGIN = 2;
  static constexpr int FUNC_ONCREATE = 1;
  static constexpr int FUNC_INITACT = 2;
  static constexpr int FUNC_ONRESUME = 3;
  static constexpr int FUNC_ONNEWINTENT = 4;
  static constexpr int FUNC_ONSTART = 5;
};
