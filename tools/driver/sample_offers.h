// The sandbox's sample gift offers, held at once by the driven player, for a test or a picture of
// one offer window.
#pragma once

class Driver;

// Their pop-ups are dropped and the windows they opened closed, so that nothing covers the window
// opened next.
void OpenSampleOffers(Driver& player);

// The shop's vouchers switched on, and as many held as any sample offer asks.
void HoldVouchers(Driver& player);

// The shop's featured list, scrolled to its second gift bag, which stands as a model, and that
// bag's window opened from its buy button.
void OpenFeaturedGiftBag(Driver& player);

// The offer of that row held by the player for an hour, and announced as the server announces a
// new one.
void HoldOffer(Driver& player, int sn);

// The account's first purchase made at the sandbox's store, and the city left clear of the
// messages it brought up; with `drop_pop_ups`, of the offers it would pop up as well.
void MakeTheFirstPurchase(Driver& player, bool drop_pop_ups);
