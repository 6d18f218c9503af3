// The sprites of the reward chests, closed (c) and open (o).
#pragma once

// Holds sprite names as compile-time character arrays, each spelled exactly like its constant, so
// one search finds both.
struct BoxNames {
  // The seven task boxes come in pairs that share a number: box_task_c3 is the closed form of
  // box_task_o3.
  static constexpr char box_task_c1[] = "box_task_c1";
  static constexpr char box_task_c2[] = "box_task_c2";
  static constexpr char box_task_c3[] = "box_task_c3";
  static constexpr char box_task_c4[] = "box_task_c4";
  static constexpr char box_task_c5[] = "box_task_c5";
  static constexpr char box_task_c6[] = "box_task_c6";
  static constexpr char box_task_c7[] = "box_task_c7";
  static constexpr char box_task_o1[] = "box_task_o1";
  static constexpr char box_task_o2[] = "box_task_o2";
  static constexpr char box_task_o3[] = "box_task_o3";
  static constexpr char box_task_o4[] = "box_task_o4";
  static constexpr char box_task_o5[] = "box_task_o5";
  static constexpr char box_task_o6[] = "box_task_o6";
  static constexpr char box_task_o7[] = "box_task_o7";
  // These four mark their state differently: the plain name is the closed chest and `_open` is
  // appended for the open one, as in icon_goldchest and icon_goldchest_open.
  static constexpr char icon_copperchest[] = "icon_copperchest";
  static constexpr char icon_copperchest_open[] = "icon_copperchest_open";
  static constexpr char icon_goldchest[] = "icon_goldchest";
  static constexpr char icon_goldchest_open[] = "icon_goldchest_open";
  static constexpr char icon_silverchest[] = "icon_silverchest";
  static constexpr char icon_silverchest_open[] = "icon_silverchest_open";
  static constexpr char icon_whitegoldchest[] = "icon_whitegoldchest";
  static constexpr char icon_whitegoldchest_open[] = "icon_whitegoldchest_open";
};
