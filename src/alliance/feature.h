/*
 * Declares the single call that plugs in the alliance feature.
 */
#pragma once

void RegisterAlliance();
