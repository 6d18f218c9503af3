/*
 * Declares the call that registers the network window component.
 */
#pragma once

void RegisterNet();
