/*
 * Sets the disposition of SIGXFSZ for the whole process, where the platform defines it.
 */
#include "file_size_signal.h"

#include <csignal>

void ignoreFileSizeSignal()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}
