# SPDX-License-Identifier: MIT
# Builds the Debian package from the configured build and checks its metadata and contents.
# Run with -DBUILD_DIR=... -DWORK_DIR=... -DVERSION=... -DSOURCE_DIR=... [-DPYTHON=...] -P.
find_program(DPKG_DEB dpkg-deb)
if(NOT DPKG_DEB)
  message(STATUS "dpkg-deb not found: no Debian package can be checked here")
  return()
endif()
get_filename_component(cmake_bin ${CMAKE_COMMAND} DIRECTORY)
find_program(CPACK cpack HINTS ${cmake_bin} REQUIRED)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}
                WORKING_DIRECTORY ${WORK_DIR}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${out}")
endif()
# One package per component, each named and described as Debian names its kind of package.
function(package_file name out)
  file(GLOB found ${WORK_DIR}/${name}_${VERSION}_*.deb)
  list(LENGTH found n)
  if(NOT n EQUAL 1)
    file(GLOB all ${WORK_DIR}/*.deb)
    message(FATAL_ERROR "expected one ${name}_${VERSION}_<arch>.deb, found: ${all}")
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(control deb field expect_regex)
  execute_process(COMMAND ${DPKG_DEB} --field ${deb} ${field} OUTPUT_VARIABLE value
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT value MATCHES "${expect_regex}")
    message(FATAL_ERROR "${deb}: field ${field} is \"${value}\", expected ${expect_regex}")
  endif()
endfunction()

function(contents deb)
  execute_process(COMMAND ${DPKG_DEB} --contents ${deb} OUTPUT_VARIABLE listing)
  foreach(f IN LISTS ARGN)
    if(NOT listing MATCHES " \\.${f}( -> [^\n]*)?\n")
      message(FATAL_ERROR "${deb} lacks .${f}:\n${listing}")
    endif()
  endforeach()
  if(listing MATCHES " \\./usr/local/")
    message(FATAL_ERROR "${deb} installs under /usr/local:\n${listing}")
  endif()
  set(listing "${listing}" PARENT_SCOPE)
endfunction()

package_file(morvi program)
control(${program} Package "^morvi$")
control(${program} Version "^${VERSION}$")
control(${program} Section "^utils$")
control(${program} Priority "^optional$")
control(${program} Maintainer "^[^<]+ <[^>]+@[^>]+>$")
control(${program} Depends "(^|, )libc6( |,|$)")
# libproj is opened at run time, so only the declared dependency brings it.
control(${program} Depends "(^|, )libproj[0-9]+( |,|$)")
control(${program} Description "^identify file formats.*\n .*geotags")
set(program_files /usr/bin/morvi /usr/share/man/man1/morvi.1 /usr/share/doc/morvi/report.schema.json
    /usr/share/doc/morvi/copyright /usr/share/bash-completion/completions/morvi
    /usr/share/zsh/vendor-completions/_morvi)
if(EXISTS ${BUILD_DIR}/formats.json)
  list(APPEND program_files /usr/share/morvi/formats.json)
endif()
contents(${program} ${program_files})
# zsh's folder below /usr/local is the install's; below /usr Debian's zsh reads vendor-completions.
if(listing MATCHES "site-functions")
  message(FATAL_ERROR "morvi holds the zsh completion of an install from source:\n${listing}")
endif()

package_file(libmorvi1 library)
control(${library} Section "^libs$")
control(${library} Depends "(^|, )libc6( |,|$)")
control(${library} Depends "(^|, )libproj[0-9]+( |,|$)")
control(${library} Description "^identify file formats and extract geotags - shared library\n")
contents(${library} "/usr/lib/([a-z0-9_-]+/)?libmorvi\\.so\\.1" "/usr/lib/([a-z0-9_-]+/)?libmorvi\\.so\\.${VERSION}"
         /usr/share/doc/libmorvi1/copyright)
if(listing MATCHES "include/|\\.pc\n|libmorvi\\.so\n")
  message(FATAL_ERROR "libmorvi1 holds development files:\n${listing}")
endif()
# The library's package tells dependent builds what to depend on, and has ldconfig run.
execute_process(COMMAND ${DPKG_DEB} --info ${library} OUTPUT_VARIABLE info)
if(NOT info MATCHES " shlibs " OR NOT info MATCHES " (triggers|postinst) ")
  message(FATAL_ERROR "libmorvi1 has no shlibs file or no ldconfig run:\n${info}")
endif()

package_file(libmorvi-dev development)
control(${development} Section "^libdevel$")
control(${development} Description "^identify file formats and extract geotags - development files\n")
control(${development} Depends "libmorvi1 \\(= ${VERSION}\\)")
contents(${development} /usr/include/morvi.h "/usr/lib/([a-z0-9_-]+/)?libmorvi\\.so"
         "/usr/lib/([a-z0-9_-]+/)?pkgconfig/morvi\\.pc"
         "/usr/lib/([a-z0-9_-]+/)?cmake/morvi/morviConfig\\.cmake" /usr/share/man/man3/libmorvi\\.3
         /usr/share/doc/libmorvi-dev/copyright)

package_file(python3-morvi python)
control(${python} Section "^python$")
control(${python} Architecture "^all$")
control(${python} Depends "libmorvi1 \\(= ${VERSION}\\)")
control(${python} Depends "(^|, )python3( |,|$)")
contents(${python} /usr/lib/python3/dist-packages/morvi/__init__\\.py
         /usr/lib/python3/dist-packages/morvi/_library\\.py /usr/share/doc/python3-morvi/copyright)
# Debian's folder only, whatever folder an install from source takes.
string(REGEX MATCHALL "\\./usr/lib/python[^/\n]*/[^/\n]+/" python_dirs "${listing}")
list(REMOVE_DUPLICATES python_dirs)
if(NOT python_dirs STREQUAL "./usr/lib/python3/dist-packages/")
  message(FATAL_ERROR "python3-morvi installs into ${python_dirs}:\n${listing}")
endif()

# Every package holds the same machine-readable copyright file, which must follow DEP-5 and
# whose Files patterns must all match files of the source tree.
set(copyright_files)
foreach(pair IN ITEMS "${program}|morvi" "${library}|libmorvi1" "${development}|libmorvi-dev"
                      "${python}|python3-morvi")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 deb)
  list(GET pair 1 package)
  set(tree ${WORK_DIR}/extracted/${package})
  file(MAKE_DIRECTORY ${tree})
  execute_process(COMMAND ${DPKG_DEB} -x ${deb} ${tree} RESULT_VARIABLE result)
  set(copyright ${tree}/usr/share/doc/${package}/copyright)
  if(NOT result EQUAL 0 OR NOT EXISTS ${copyright})
    message(FATAL_ERROR "${deb}: no /usr/share/doc/${package}/copyright")
  endif()
  list(APPEND copyright_files ${copyright})
endforeach()
list(GET copyright_files 0 first)
foreach(other IN LISTS copyright_files)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${first} ${other}
                  RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "the copyright files differ: ${first} and ${other}")
  endif()
endforeach()
if(NOT PYTHON)
  find_program(PYTHON NAMES python3)
endif()
if(PYTHON)
  execute_process(COMMAND ${PYTHON} ${SOURCE_DIR}/tests/debian_copyright_check.py ${first}
                          ${SOURCE_DIR}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the copyright file is not DEP-5 or does not fit the tree:\n${out}")
  endif()
  message(STATUS "${out}")
else()
  message(STATUS "python3 not found: skipped checking the copyright file against DEP-5")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
