#include "cli/cli.h"

// Stubs until the command line is built.
int run_morvi(int, char**) { return 1; }
void print_text_report(const char*, const file_report*, int) {}
