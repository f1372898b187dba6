#pragma once

// A user's edit lock on a project: held, lost after having been held, or neither.
struct ProjektLockZustand
{
    bool hatLock = false;
    bool lockVerloren = false;

    bool operator==(const ProjektLockZustand &) const = default;
};
