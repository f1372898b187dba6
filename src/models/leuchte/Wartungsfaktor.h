#pragma once

// The maintenance factor of a luminaire type, room, zone or project until the planner sets
// one: a clean interior with luminaires cleaned and relamped on the usual cycle.
inline constexpr double standardWartungsfaktor = 0.8;
