#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "runner/runner.h"

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Pictures are large blocks made and dropped with every scene: a fixed threshold keeps them
    // mapped on their own, so that dropping one gives its memory back (glibc otherwise raises
    // the threshold after the first free and keeps the next ones in the heap).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    sb::RunOptions o;
    std::string error;
    if (!sb::ParseOptions(argc, argv, o, error)) {
        std::fprintf(stderr, "skybat: %s\n%s", error.c_str(), sb::kUsage);
        return 2;
    }
    if (o.help) {
        std::fputs(sb::kUsage, stdout);
        return 0;
    }
    return sb::Run(o);
}
