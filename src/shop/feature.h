/*
 * Declares the call that enters the shop in the client's registries.
 */
#pragma once

void RegisterShop();
