#pragma once

class BackupBereich;

// The checks the start screen runs once after its first frame.
namespace start {

// The automatic backup: the backup area writes it as it writes one made by hand (every area's
// list, the copy to the user's server), when one is due and a profile is loaded. The start
// screen shows no result; a failed write goes to the log.
void automatischesBackup(BackupBereich &backup);

} // namespace start
