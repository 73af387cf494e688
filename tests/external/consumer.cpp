// SPDX-License-Identifier: MIT
// A C++ program outside the tree, built against the installed library found through
// find_package(morvi): reports each file's bytes from memory under its name, which must give
// what morvi --json gives for the file itself.
#include <morvi.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

int main(int argc, char** argv) {
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "%s: cannot be read\n", argv[i]);
            return 1;
        }
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        morvi_result r{};
        std::unique_ptr<char, void (*)(void*)> line(
            morvi_report_buffer(bytes.data(), bytes.size(), argv[i], 0, &r), morvi_free);
        if (!line) {
            std::fprintf(stderr, "%s: %s\n", argv[i], morvi_result_text(r.status));
            return 1;
        }
        std::puts(line.get());
        if (r.status == MORVI_UNKNOWN && status == 0) status = r.status;
    }
    return status;
}
