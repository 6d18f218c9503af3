#include "activities/sign_in/sign_in_model.h"
#include "protocol/gifts.pb.h"
#include "sandbox/server/player.h"
#include "tools/gallery/gallery.h"

namespace {

using W = WindowType;

// Days 1 and 2 claimed, day 3 open, day 4 counting down, the rest locked.
void SignInMidWeek(Driver& player) {
  msg::SCSevenDailyInit days;
  for (int sn = 1; sn <= SignInModel::kDays; ++sn) {
    msg::DSevenDailyInfo& day = *days.add_infos();
    day.setSn(sn);
    day.setDroppId(700 + sn);
    day.setStatus(sn <= 2 ? SignInModel::Got : sn == 3 ? SignInModel::Ready : SignInModel::Locked);
    day.setParam(0);
  }
  player.Give([&](sandbox::Player& account) {
    account.State<msg::SCSevenDailyInit>("seven daily") = days;
  });
  player.Push(days);
}

}  // namespace

void AddActivitiesEntries(Gallery& gallery) {
  gallery.Window(W::Window_SignIn);
  gallery.Window(W::Window_SignIn).Given(SignInMidWeek).Variant("mid-week");
  gallery.Window(W::Window_SignInPop).ShotAfter(1);
}
