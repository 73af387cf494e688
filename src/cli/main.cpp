// SPDX-License-Identifier: MIT
#include "cli/cli.h"

// Passes the command line on unchanged; the value run_morvi returns becomes the exit status.
int main(int argc, char** argv) { return run_morvi(argc, argv); }
