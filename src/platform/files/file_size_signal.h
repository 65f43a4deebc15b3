#pragma once

// A write past the process's file-size limit (ulimit -f) raises a signal whose
// default action ends the program. Ignored, the write fails with its error (EFBIG)
// instead, and the writer reports it and keeps the old file as after any failed
// write. Called once at start; nothing to do where there is no such signal.
void ignoreFileSizeSignal();
