#include <cstdio>

#include "runner/runner.h"

int main(int argc, char** argv) {
    sb::RunOptions o;
    std::string error;
    if (!sb::ParseOptions(argc, argv, o, error)) {
        std::fprintf(stderr, "skybat: %s\n", error.c_str());
        std::fprintf(
            stderr,
            "usage: skybat [--headless] [--data-dir DIR] [--frames N] [--seed N] [--clock T]\n"
            "              [--input FILE] [--screenshot FRAME:FILE]... [--trace FILE]\n"
            "              [--ads finished|skipped|failed|unavailable] [--scene NAME] [--cloud "
            "URL]\n"
            "              [--size WxH] [--assets DIR]\n");
        return 2;
    }
    return sb::Run(o);
}
