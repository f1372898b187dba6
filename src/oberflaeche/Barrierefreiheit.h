#pragma once

// Leaves the whole user interface out of the platform's accessibility tree: the application
// object and every window answer as empty leaves.
void schliesseAusBarrierefreiheitsbaumAus();
