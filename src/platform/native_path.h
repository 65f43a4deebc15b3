#pragma once

// The system's own file names are the runtime's: runtime/native_path.h.
#include "runtime/native_path.h"
