#pragma once

// Leaves the whole user interface out of the platform's accessibility tree: the application
// object and every window answer as empty leaves.
void schliesseAusBarrierefreiheitsbaumAus();
// Takes it back in: widgets asked for after this answer as the toolkit builds them (a process
// that showed the main window and goes on with other windows, as the tests do).
void nimmInBarrierefreiheitsbaumAuf();
