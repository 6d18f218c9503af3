/*
 * Declares the one call that hooks up the social features.
 */
#pragma once

void RegisterSocial();
