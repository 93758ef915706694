#include <iostream>

#include "dialog.h"

int main()
{
    // Unsynchronised standard streams read and write whole buffers; the
    // dialogue flushes before every read, so nothing waits unseen.
    std::ios::sync_with_stdio(false);
    return dialog(*std::cin.rdbuf(), std::cout);
}
