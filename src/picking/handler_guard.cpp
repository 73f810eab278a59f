#include "picking/handler_guard.h"

#include <cstdio>

void handler_guard::report(const char *handler, const char *failure)
{
    std::fprintf(stderr, "tovrin-color-picker: %s failed: %s\n", handler, failure);
    std::fflush(stderr);
}
