#pragma once

class BackupBereich;
class LeuchtenStore;

namespace backup {

// The user's own luminaires (not the built-in standard ones) travel in every backup, come back
// through the luminaire store, and go with the device reset; the standard ones stay.
void registriereLeuchten(BackupBereich &bereich, LeuchtenStore &leuchten);

} // namespace backup
