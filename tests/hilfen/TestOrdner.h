#pragma once

// Points the temporary folders, where every case keeps its home, at a memory file system when
// the caller named no folder of its own. The test mains call it before anything else.
void temporaereOrdnerImSpeicher();
