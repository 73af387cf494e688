# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix, then builds two programs outside the tree against
# the installed library: a C one found through pkg-config and a C++ one through find_package.
# Both must give, for the test files, the JSON lines the installed morvi gives, and the library
# must export the API's functions and nothing else.
# Run with -DBUILD_DIR=... -DWORK_DIR=... -DSOURCE_DIR=... -DLIBDIR=... -P.
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${out}")
endif()
set(libdir ${prefix}/${LIBDIR})

# The exported symbols: exactly the functions morvi.h declares.
file(STRINGS ${SOURCE_DIR}/include/morvi.h.in declared REGEX "^MORVI_API ")
set(api)
foreach(line IN LISTS declared)
  string(REGEX MATCH "(morvi_[a-z_]+)\\(" name "${line}")
  list(APPEND api ${CMAKE_MATCH_1})
endforeach()
list(SORT api)
find_program(NM nm REQUIRED)
execute_process(COMMAND ${NM} -D --defined-only ${libdir}/libmorvi.so.1 OUTPUT_VARIABLE symbols)
string(REGEX MATCHALL "[0-9a-f]+ [A-Za-z] [^\n]+" entries "${symbols}")
set(exported)
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "^[0-9a-f]+ [A-Za-z] ([^@]+).*" "\\1" name "${entry}")
  if(NOT name STREQUAL "MORVI_1")  # the version node itself
    list(APPEND exported ${name})
  endif()
endforeach()
list(SORT exported)
if(NOT exported STREQUAL api)
  message(FATAL_ERROR "libmorvi.so.1 exports [${exported}], the API is [${api}]")
endif()

set(files ${SOURCE_DIR}/tests/data/DSCN0010.jpg ${SOURCE_DIR}/tests/data/iphone_IMG_5195.HEIC
    ${SOURCE_DIR}/tests/data/Arbitro.tiff ${SOURCE_DIR}/tests/data/README.md
    ${SOURCE_DIR}/tests/data/HMD_Nokia_8.3_5G_head.jpg)
execute_process(COMMAND ${prefix}/bin/morvi --json ${files} ${WORK_DIR}/missing
                OUTPUT_VARIABLE want_with_missing ERROR_QUIET)
execute_process(COMMAND ${prefix}/bin/morvi --json ${files} OUTPUT_VARIABLE want ERROR_QUIET)

# C, through pkg-config.
find_program(CC NAMES cc gcc clang REQUIRED)
find_program(PKG_CONFIG pkg-config REQUIRED)
execute_process(COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${libdir}/pkgconfig
                        ${PKG_CONFIG} --cflags --libs morvi
                OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT flags MATCHES "-lmorvi")
  message(FATAL_ERROR "pkg-config does not find morvi: ${flags}")
endif()
separate_arguments(flags UNIX_COMMAND "${flags}")
separate_arguments(extra UNIX_COMMAND "${EXTRA_FLAGS}")
execute_process(COMMAND ${CC} -std=c99 -Wall -Wextra -Werror ${extra} ${SOURCE_DIR}/tests/external/consumer.c
                        ${flags} -Wl,-rpath,${libdir} -o ${WORK_DIR}/consumer_c
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the C consumer does not build:\n${out}")
endif()
execute_process(COMMAND ${WORK_DIR}/consumer_c ${files} ${WORK_DIR}/missing
                OUTPUT_VARIABLE got RESULT_VARIABLE result ERROR_VARIABLE err)
if(NOT got STREQUAL want_with_missing OR NOT result EQUAL 2)
  message(FATAL_ERROR "the C consumer gave (status ${result}, ${err}):\n${got}\nmorvi gives:\n${want_with_missing}")
endif()

# C++, through find_package.
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/external -B ${WORK_DIR}/cpp
                        -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_BUILD_RPATH=${libdir}
                        "-DCMAKE_CXX_FLAGS=${EXTRA_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${EXTRA_FLAGS}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(result EQUAL 0)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/cpp
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the C++ consumer does not build:\n${out}")
endif()
execute_process(COMMAND ${WORK_DIR}/cpp/consumer ${files}
                OUTPUT_VARIABLE got RESULT_VARIABLE result ERROR_VARIABLE err)
if(NOT got STREQUAL want OR NOT result EQUAL 0)
  message(FATAL_ERROR "the C++ consumer gave (status ${result}, ${err}):\n${got}\nmorvi gives:\n${want}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
