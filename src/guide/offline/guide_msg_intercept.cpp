#include "guide/offline/guide_msg_intercept.h"

bool GuideMsgIntercept::CheckInterceptMsg(int, const msg_base&) { return false; }
bool GuideMsgIntercept::CheckReleaseMsg() { return false; }
void GuideMsgIntercept::Clear() {}
bool GuideMsgIntercept::HasHeldMessages() { return false; }
