// The command line: argument scan, the run loop over the file operands and the writer.
#pragma once

// What a run ends with.
enum exit_status : int {
    exit_success = 0,     // every file was identified, or a list, version or help was printed
    exit_usage = 1,       // the command line was wrong, or named no file
    exit_unreadable = 2,  // a file could not be read, or its report not built
    exit_unknown = 3,     // a file's format is unknown, and none was unreadable
};

// The whole life of the program; returns the exit status.
int run_morvi(int argc, char** argv);
