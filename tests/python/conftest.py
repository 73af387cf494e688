# SPDX-License-Identifier: MIT
"""pytest's hooks for the module's tests: a line for each test tree that is not there (the
shared corpus beside the repository, most often), whose files the comparisons then leave out."""
import os


def pytest_terminal_summary(terminalreporter):
    for tree in os.environ.get("MORVI_TEST_TREES", "").split(os.pathsep):
        if tree and not os.path.isdir(tree):
            what = "corpus" if os.path.basename(os.path.normpath(tree)) == "corpus" else "test tree"
            terminalreporter.write_line(
                f"{what} not found at {tree}: skipped the {what} part of the comparisons of the "
                "module with the program")
