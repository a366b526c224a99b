// The object-definition server: a thin caller of the library's server, which the painter starts for its test runs.
#include <quovant.h>

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    std::string words;
    for (int i = 1; i < argc; ++i) words.append(argv[i]).push_back('\0');

    int32_t status = EXIT_FAILURE;
    const qv_argument blocks[] = {{words.data(), words.size()}, {&status, sizeof status}};
    qv_call("qvoodef", blocks, std::size(blocks));
    return status;
}
