/* SPDX-License-Identifier: MIT */
/* A C program outside the tree, built against the installed library found through pkg-config:
 * prints the report of each file as morvi --json does, and checks the other calls once. */
#include <morvi.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char **argv)
{
    morvi_format first;
    morvi_identification id;
    if (strcmp(morvi_version(), "1.1.0") != 0 || morvi_format_count() != 986 ||
        morvi_format_at(0, &first) != 0 || strcmp(first.ext, ".3DS") != 0 ||
        morvi_identify_buffer("GIF89a", 6, NULL, &id) != MORVI_IDENTIFIED || id.task != 259) {
        fputs("the catalogue or identification is not what the program has\n", stderr);
        return 1;
    }
    int status = 0;
    for (int i = 1; i < argc; i++) {
        morvi_result r;
        char *line = morvi_report_path(argv[i], 0, &r);
        if (line == NULL) {
            fprintf(stderr, "%s: %s\n", argv[i], morvi_result_text(r.status));
            return 1;
        }
        puts(line);
        morvi_free(line);
        if (r.status == MORVI_UNREADABLE || (r.status == MORVI_UNKNOWN && status == 0))
            status = r.status;
    }
    return status;
}
