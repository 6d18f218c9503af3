/*
 * Declares the single entry point that registers the activities with the program.
 */
#pragma once

void RegisterActivities();
