/*
 * Declares the one call that makes the home scene known.
 */
#pragma once

void RegisterHomeScene();
