// The page buttons of a paged list: a "<-" and a "->" that turn its pages. At either end the way
// further is grey, and a tap on it still answers, as every grey button does, with why.
#pragma once

struct PageButtons {
  // The list shows its first page: there is none before it.
  static void SayOnFirstPage();
  // The list shows its last page: there is none after it.
  static void SayOnLastPage();
};
