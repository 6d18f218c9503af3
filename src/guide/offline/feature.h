#pragma once

// The offline first tutorial, the building messages it holds back, and its server handler.
void RegisterGuideOffline();
