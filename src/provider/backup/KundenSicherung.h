#pragma once

class BackupBereich;
class KundenListeNotifier;

namespace backup {

// Customers travel in every backup and come back through the customer list, which refuses a
// customer number that another customer has already.
void registriereKunden(BackupBereich &bereich, KundenListeNotifier &kunden);

} // namespace backup
