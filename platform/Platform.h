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
// folder at the sandbox when one is given.
void InitPlatform(const PlatformOptions& options = {});

} // namespace platform
