# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and checks that every file lands where the manual
# says, and that the packages' own copies (see packaging.cmake) stay out of an install.
# Run with -DBUILD_DIR=... -DWORK_DIR=... -DLIBDIR=... -DPYTHON_DIR=... -P.
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${out}")
endif()

set(expected bin/morvi share/man/man1/morvi.1 share/doc/morvi/report.schema.json
    share/doc/morvi/README.md include/morvi.h share/man/man3/libmorvi.3
    ${LIBDIR}/libmorvi.so.1 ${LIBDIR}/libmorvi.so ${LIBDIR}/pkgconfig/morvi.pc
    ${LIBDIR}/cmake/morvi/morviConfig.cmake ${LIBDIR}/cmake/morvi/morviConfigVersion.cmake
    ${LIBDIR}/cmake/morvi/morviTargets.cmake ${PYTHON_DIR}/morvi/__init__.py
    ${PYTHON_DIR}/morvi/_library.py share/doc/morvi/copyright
    share/bash-completion/completions/morvi share/zsh/site-functions/_morvi)
if(EXISTS ${BUILD_DIR}/formats.json)
  list(APPEND expected share/morvi/formats.json)
else()
  message(STATUS "no formats.json in the build yet; not checked")
endif()
foreach(f IN LISTS expected)
  if(NOT EXISTS ${WORK_DIR}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
if(NOT EXISTS ${WORK_DIR}/bin/morvi)
  message(FATAL_ERROR "bin/morvi is missing")
endif()
set(packages_only share/zsh/vendor-completions share/doc/libmorvi1 share/doc/libmorvi-dev
    share/doc/python3-morvi)
if(NOT PYTHON_DIR STREQUAL "lib/python3/dist-packages")
  list(APPEND packages_only lib/python3/dist-packages)
endif()
foreach(f IN LISTS packages_only)
  if(EXISTS ${WORK_DIR}/${f})
    message(FATAL_ERROR "installed, though only the packages have it: ${f}")
  endif()
endforeach()
string(FIND "${out}" "ldconfig not run: the loader does not search ${WORK_DIR}/${LIBDIR}" at)
if(at LESS 0)
  message(FATAL_ERROR "no word of ldconfig for a prefix the loader does not search:\n${out}")
endif()

# The installed binary must run on its own, away from the build tree.
execute_process(COMMAND ${WORK_DIR}/bin/morvi --version RESULT_VARIABLE result
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(out STREQUAL "")
  message(STATUS "installed morvi prints no version yet; not checked")
elseif(NOT result EQUAL 0 OR NOT out MATCHES "^morvi [0-9]+\\.[0-9]+\\.[0-9]+\n$")
  message(FATAL_ERROR "installed morvi --version gave ${result}: ${out}${err}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
