// The `qvpaint` executable: a thin caller of the library's painter.
#include <quovant.h>

#include <cstdio>
#include <cstdlib>

int main() {
    if (qv_call("qvpaint", nullptr, 0) == 0) return EXIT_SUCCESS;
    std::fputs("qvpaint: this build of the Quovant library has no painter yet.\n", stderr);
    return EXIT_FAILURE;
}
