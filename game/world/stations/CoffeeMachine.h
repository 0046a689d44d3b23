#pragma once
#include "world/stations/Operable.h"

// The station of a coffee machine: an operable station with the station defaults.
class CoffeeMachine : public Operable {};
