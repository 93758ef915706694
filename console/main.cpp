#include <csignal>
#include <iostream>

#include "dialog.h"

int main()
{
#ifdef SIGPIPE
    // A reader that has gone away must not end the run: the dialogue goes on
    // to its closing reads and exits with 0 like every other run.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    // Unsynchronised standard streams read and write whole buffers; the
    // dialogue flushes before every read, so nothing waits unseen.
    std::ios::sync_with_stdio(false);
    return dialog(*std::cin.rdbuf(), std::cout);
}
