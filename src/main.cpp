#include <cstdio>

#include "runner/runner.h"

int main(int argc, char** argv) {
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
