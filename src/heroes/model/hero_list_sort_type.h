// The order that the player has chosen for the lists of heroes.
#pragma once

enum class HeroListSortType { Power, Element, Name, Class, Assist };
