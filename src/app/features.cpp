/*
 * Calls the features' registration functions one after another, on the caller's thread: the start
 * window's own first, then drawing, controls, network, assets and the interface, and after them
 * the game's own features. Main::Launch runs it before it creates the root node, so the windows
 * and components are already known when the start-up routine begins to open them.
 */
#include "app/features.h"

#include "activities/feature.h"
#include "alliance/feature.h"
#include "app/feature.h"
#include "artifacts/feature.h"
#include "assets/feature.h"
#include "battle/feature.h"
#include "campaign/feature.h"
#include "common/feature.h"
#include "engine/animation/register.h"
#include "engine/components.h"
#include "engine/controls/register.h"
#include "guide/feature.h"
#include "guide/offline/feature.h"
#include "heroes/feature.h"
#include "home/feature.h"
#include "hotupdate/feature.h"
#include "items/feature.h"
#include "mines/feature.h"
#include "net/feature.h"
#include "platform/feature.h"
#include "player/feature.h"
#include "production/feature.h"
#include "shop/feature.h"
#include "social/feature.h"
#include "summon/feature.h"
#include "troops/feature.h"
#include "ui/framework/feature.h"
#include "ui/widgets/dialogs/feature.h"
#include "ui/widgets/feature.h"
#include "ui/widgets/tips/feature.h"
#include "util/feature.h"

// A new feature needs its include above and a call in this list; nothing here finds features by
// itself.
void RegisterFeatures() {
  RegisterApp();
  RegisterDrawingComponents();
  RegisterControls();
  RegisterAnimation();
  RegisterNet();
  RegisterAssets();
  RegisterWidgets();
  RegisterTips();
  RegisterDialogs();
  RegisterUiFramework();
  RegisterHotUpdate();
  RegisterUtil();
  RegisterCommon();
  RegisterPlatform();
  RegisterPlayer();
  RegisterItems();
  RegisterHeroes();
  RegisterTroops();
  RegisterArtifacts();
  RegisterBattle();
  RegisterCampaign();
  RegisterHome();
  RegisterProduction();
  RegisterSummon();
  RegisterShop();
  RegisterAlliance();
  RegisterSocial();
  RegisterActivities();
  RegisterMines();
  RegisterGuide();
  RegisterGuideOffline();
}
