/*
 * Declares the one call that registers the home windows and rows.
 */
#pragma once

void RegisterHomeWindows();
