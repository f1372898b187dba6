#pragma once

class BackupBereich;
class ProjektListeNotifier;

namespace projekte {

// The projects' share of the device reset: the signed-in user's list is emptied through the
// store, so its rows, its state and the pages agree; the cloud keeps its copies, and the next
// sync brings them back. Refused while no list is loaded, since nothing known could be removed.
void registriereSicherung(BackupBereich &bereich, ProjektListeNotifier &liste);

} // namespace projekte
