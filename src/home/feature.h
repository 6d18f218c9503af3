/*
 * Declares the one call that sets up the home feature.
 */
#pragma once

void RegisterHome();
