#pragma once
// Set-up of the platform layer, once per process, after the QApplication exists.
#include <string>

namespace platform {

struct PlatformOptions {
    // When not empty, the settings store and the per-user writable folder live below this
    // folder (tests use a temporary folder so they never touch the user's own settings).
    std::string sandboxDir;
};

// Maps the canvas font family "Garamond" to EB Garamond with lining figures (beside the
// program) or else to the installed EB Garamond, pins the decimal
// separator of displayed numbers to '.', and points the settings store and the per-user
// folder at the sandbox when one is given. It also ignores the write signals (below).
void InitPlatform(const PlatformOptions& options = {});

// The signals the program ignores: a write to a pipe or socket whose reader is gone (SIGPIPE)
// and a write past the file-size limit (SIGXFSZ). Such a write then fails with an error
// (EPIPE, EFBIG) that its writer reports, instead of ending the program and losing the user's
// unsaved work and runs.
void IgnoreWriteSignals();
// In a started child, between fork and exec: gives those signals back their default action,
// since an ignored signal stays ignored in the program the child runs. Only calls the system.
void RestoreWriteSignalsInChild();

} // namespace platform
