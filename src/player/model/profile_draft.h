// What the name, avatar and profile windows have chosen but the server has yet to accept.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/singleton.h"

struct ProfileDraft final : Singleton<ProfileDraft> {
  // Begins again from the avatar that is worn.
  void ChooseWorn();
  // A head comes with the effect that is owned for it.
  void ChooseHead(int sn);
  int64_t AvatarInfo() const;

  // The name that was last sent. The server's answer applies or drops it.
  std::optional<std::string> Name;

  int SelctSn = 0;  // head picture
  int SelctBgSn = 0;
  int SelctPinSn = 0;  // 0 for none
  int SelectEffectSn = 0;
};
