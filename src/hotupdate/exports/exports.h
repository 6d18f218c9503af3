// What the foundation offers to scripts. Features add their own with expose.h.
#pragma once

// Texts, tables, events, time and HotUtil.
void ExposeCore();
// The application core: quality, clocks, delayed calls, guarded calls, switches, device settings,
// sound and the log.
void ExposeApplication();
// The data folder's files, the version check's reply and optional downloads.
void ExposeAssets();
// Requests, handlers and the waiting hooks.
void ExposeNetwork();
// Nodes and the controls on them.
void ExposeNodes();
// Views, the two navigators, the face layer, tips and the pop-up queue.
void ExposeViews();
