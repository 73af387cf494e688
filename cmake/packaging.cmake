# SPDX-License-Identifier: MIT
# Install rules and the Debian packages. `cmake --install` puts everything in place; `cpack -G
# DEB` in the build folder makes one package per component, named as Debian names them:
#   morvi          the program, its manual page, the catalogue as JSON, the report schema and
#                  the shell completions
#   libmorvi1      the shared library
#   libmorvi-dev   its header, pkg-config file, CMake package and API manual page
#   python3-morvi  the Python module over the library (component python_deb)
# Each package holds the Debian copyright file, share/doc/<package>/copyright.
#
# Two files go elsewhere in the packages than in an install from source, which must put them
# where zsh and the interpreter look below /usr/local (or the prefix chosen): below /usr,
# Debian's zsh reads share/zsh/vendor-completions and its Python lib/python3/dist-packages;
# below /usr/local they read share/zsh/site-functions and lib/python3.N/dist-packages. The
# packages' copies (and the copyright files of libmorvi1, libmorvi-dev and python3-morvi) are
# EXCLUDE_FROM_ALL rules, which cpack installs, one component at a time, and a plain
# `cmake --install` leaves out; the install's own copies are in the components zsh and python,
# which no package takes.
#
# Libraries go to the multiarch folder where the system has one (lib/x86_64-linux-gnu), under
# /usr/local as well as under /usr, where Debian's loader looks for them.
if(CMAKE_LIBRARY_ARCHITECTURE AND NOT DEFINED CACHE{CMAKE_INSTALL_LIBDIR})
  set(CMAKE_INSTALL_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE} CACHE PATH "Object code libraries")
endif()
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS morvi RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
install(FILES ${CMAKE_SOURCE_DIR}/docs/morvi.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        COMPONENT program)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/docs/report.schema.json
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT program)
# Shell completion: bash-completion looks in share/bash-completion/completions below every
# folder of XDG_DATA_DIRS (by default /usr/local/share and /usr/share).
install(FILES ${CMAKE_SOURCE_DIR}/contrib/completion/morvi.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME morvi
        COMPONENT program)
install(FILES ${CMAKE_SOURCE_DIR}/contrib/completion/_morvi
        DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/site-functions COMPONENT zsh)
install(FILES ${CMAKE_SOURCE_DIR}/contrib/completion/_morvi
        DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions COMPONENT program
        EXCLUDE_FROM_ALL)

# formats.json is generated from the built-in table by the formats_json target; until a tree
# has that target the file is installed when it happens to exist.
if(TARGET formats_json)
  install(FILES ${CMAKE_BINARY_DIR}/formats.json DESTINATION ${CMAKE_INSTALL_DATADIR}/morvi
          COMPONENT program)
else()
  install(FILES ${CMAKE_BINARY_DIR}/formats.json DESTINATION ${CMAKE_INSTALL_DATADIR}/morvi
          COMPONENT program OPTIONAL)
endif()

# The library: its versioned file and soname link in libmorvi1, the unversioned link that
# compilers use in libmorvi-dev with the header and the files that find it.
set_target_properties(morvi_shared PROPERTIES EXPORT_NAME morvi)
install(TARGETS morvi_shared EXPORT morviTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library
                NAMELINK_COMPONENT development)
# The loader finds a new library in /usr/local only once ldconfig has entered it in its cache:
# an install as root into the real root runs ldconfig; any other install says what to do.
install(CODE "set(morvi_libdir [[${CMAKE_INSTALL_LIBDIR}]])
  set(morvi_arch [[${CMAKE_LIBRARY_ARCHITECTURE}]])
  include([[${CMAKE_SOURCE_DIR}/cmake/loader_dirs.cmake]])" COMPONENT library)
install(CODE [[
  set(morvi_dir "${CMAKE_INSTALL_PREFIX}/${morvi_libdir}")
  cmake_path(NORMAL_PATH morvi_dir)
  morvi_loader_searches(morvi_searched "${morvi_dir}" ${morvi_arch})
  execute_process(COMMAND id -u OUTPUT_VARIABLE morvi_uid OUTPUT_STRIP_TRAILING_WHITESPACE
                  ERROR_QUIET)
  find_program(morvi_ldconfig ldconfig PATHS /sbin /usr/sbin NO_CACHE)
  if(NOT morvi_searched)
    message(STATUS "ldconfig not run: the loader does not search ${morvi_dir}. Programs find "
            "libmorvi.so.1 there with LD_LIBRARY_PATH=${morvi_dir}, or once a file in "
            "/etc/ld.so.conf.d names the folder and `sudo ldconfig` has run.")
  elseif(NOT "$ENV{DESTDIR}" STREQUAL "")
    message(STATUS "ldconfig not run: the files are staged below DESTDIR. Once they are in "
            "${morvi_dir}, run `sudo ldconfig` so that the loader finds libmorvi.so.1 "
            "(a Debian package has it run on its own).")
  elseif(NOT morvi_uid STREQUAL "0")
    message(STATUS "ldconfig not run: it needs root. Run `sudo ldconfig` so that the loader "
            "finds libmorvi.so.1 in ${morvi_dir}.")
  elseif(NOT morvi_ldconfig)
    message(STATUS "ldconfig not found: run it as root so that the loader finds libmorvi.so.1 "
            "in ${morvi_dir}.")
  else()
    execute_process(COMMAND ${morvi_ldconfig} RESULT_VARIABLE morvi_result)
    if(NOT morvi_result EQUAL 0)
      message(FATAL_ERROR "ldconfig failed (${morvi_result})")
    endif()
    message(STATUS "Ran ldconfig: the loader finds libmorvi.so.1 in ${morvi_dir}")
  endif()
]] COMPONENT library)
install(FILES ${CMAKE_BINARY_DIR}/include/morvi.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
        COMPONENT development)
install(FILES ${CMAKE_SOURCE_DIR}/docs/libmorvi.3 DESTINATION ${CMAKE_INSTALL_MANDIR}/man3
        COMPONENT development)

# pkg-config: the prefix is found from where the file lies, so that one file serves /usr,
# /usr/local and any --prefix.
file(RELATIVE_PATH MORVI_PC_TO_PREFIX "/prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/prefix")
string(REGEX REPLACE "/$" "" MORVI_PC_TO_PREFIX "${MORVI_PC_TO_PREFIX}")
configure_file(${CMAKE_SOURCE_DIR}/cmake/morvi.pc.in ${CMAKE_BINARY_DIR}/morvi.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/morvi.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
        COMPONENT development)

# CMake: find_package(morvi) gives the imported target morvi::morvi.
set(MORVI_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/morvi)
install(EXPORT morviTargets NAMESPACE morvi:: FILE morviTargets.cmake
        DESTINATION ${MORVI_CMAKE_DIR} COMPONENT development)
configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/morviConfig.cmake.in
  ${CMAKE_BINARY_DIR}/morviConfig.cmake INSTALL_DESTINATION ${MORVI_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/morviConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/morviConfig.cmake ${CMAKE_BINARY_DIR}/morviConfigVersion.cmake
        DESTINATION ${MORVI_CMAKE_DIR} COMPONENT development)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morvi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "morvi maintainers")
set(CPACK_PACKAGE_CONTACT "morvi maintainers <maintainers@users.noreply.c-seed-760c5936.example>")
# Each package's description begins with its own summary line (no project-wide summary, which
# CPack would put before every one). Debian shows the long description as it stands: lines are
# kept under 80 columns by hand.
string(JOIN "\n" CPACK_DEBIAN_PROGRAM_DESCRIPTION
  "identify file formats, decode their headers and extract geotags"
  "morvi names the format of any file from a built-in catalogue of 986 formats,"
  "by magic signature or by extension, decodes the header fields of the formats"
  "whose layout it knows, sniffs XML, JSON and text documents, and extracts the"
  "geotags of photos and videos (EXIF GPS, GeoTIFF, XMP, ISO 6709, 3GPP and"
  "QuickTime locations). It writes a text report, or one JSON object per file"
  "and line for scripts and large collections.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEB_COMPONENT_INSTALL ON)
# The packaged components; python and zsh hold the copies for an install from source.
set(CPACK_COMPONENTS_ALL program library development python_deb)

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME morvi)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION utils)

set(CPACK_DEBIAN_LIBRARY_PACKAGE_NAME libmorvi1)
set(CPACK_DEBIAN_LIBRARY_PACKAGE_SECTION libs)
# The shlibs file tells dpkg-shlibdeps of programs built against the library what to depend on;
# with it CPack also has ldconfig run when the package is installed or removed.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
string(JOIN "\n" CPACK_DEBIAN_LIBRARY_DESCRIPTION
  "identify file formats and extract geotags - shared library"
  "libmorvi is the analysis of the morvi program as a C library: the report of a"
  "file or of bytes in memory as one line of JSON, and identification alone"
  "without allocating. Every call is safe from many threads at once.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libmorvi-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "libmorvi1 (= ${PROJECT_VERSION})")
string(JOIN "\n" CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION
  "identify file formats and extract geotags - development files"
  "The header morvi.h, the pkg-config file, the CMake package (find_package(morvi)"
  "and the target morvi::morvi) and the manual page of the C API of libmorvi.")

set(CPACK_DEBIAN_PYTHON_DEB_PACKAGE_NAME python3-morvi)
set(CPACK_DEBIAN_PYTHON_DEB_PACKAGE_SECTION python)
set(CPACK_DEBIAN_PYTHON_DEB_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_PYTHON_DEB_PACKAGE_DEPENDS "python3, libmorvi1 (= ${PROJECT_VERSION})")
string(JOIN "\n" CPACK_DEBIAN_PYTHON_DEB_DESCRIPTION
  "identify file formats and extract geotags - Python module"
  "import morvi: analyze a file or bytes in memory into the dict of its JSON"
  "report, identify bytes, and read the catalogue, over libmorvi with ctypes.")

# The copyright file: in share/doc/morvi for an install, in each package's own folder.
include(${CMAKE_SOURCE_DIR}/cmake/debian_copyright.cmake)
morvi_debian_copyright(${CMAKE_BINARY_DIR}/copyright)
install(FILES ${CMAKE_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR}
        COMPONENT program)
foreach(package_component IN ITEMS libmorvi1:library libmorvi-dev:development
                                   python3-morvi:python_deb)
  string(REPLACE ":" ";" package_component ${package_component})
  list(GET package_component 0 package)
  list(GET package_component 1 component)
  install(FILES ${CMAKE_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package}
          COMPONENT ${component} EXCLUDE_FROM_ALL)
endforeach()

# libproj is opened at run time by its soname (src/geotag/readers/crs.cpp), so dpkg-shlibdeps,
# which reads the libraries a binary links, does not see it: the program and the library name it
# as the shlibs file of its package does, which is what dpkg-shlibdeps would have written, or by
# Debian's naming of a library package (libproj25 for libproj.so.25) where dpkg cannot tell.
set(MORVI_PROJ_DEPENDS "")
if(MORVI_PROJ_SONAME MATCHES "^(lib[A-Za-z0-9_+-]+)\\.so\\.([0-9]+)$")
  set(proj_name ${CMAKE_MATCH_1})
  set(proj_major ${CMAKE_MATCH_2})
  set(MORVI_PROJ_DEPENDS ${proj_name}${proj_major})
  get_filename_component(proj_dir ${MORVI_PROJ_LIBRARY} DIRECTORY)
  find_program(MORVI_DPKG_QUERY dpkg-query)
  if(MORVI_DPKG_QUERY)
    execute_process(COMMAND ${MORVI_DPKG_QUERY} -S ${proj_dir}/${MORVI_PROJ_SONAME}
                    OUTPUT_VARIABLE proj_owner ERROR_QUIET RESULT_VARIABLE proj_owner_result)
    if(proj_owner_result EQUAL 0 AND proj_owner MATCHES "^([^:, ]+)")
      execute_process(COMMAND ${MORVI_DPKG_QUERY} --control-show ${CMAKE_MATCH_1} shlibs
                      OUTPUT_VARIABLE proj_shlibs ERROR_QUIET)
      # A line "libproj 25 libproj25 (>= 9.1.1)": library name, major version, dependency.
      if(proj_shlibs MATCHES "(^|\n)${proj_name} ${proj_major} ([^\n]+)")
        string(STRIP "${CMAKE_MATCH_2}" MORVI_PROJ_DEPENDS)
      endif()
    endif()
  endif()
endif()
find_program(MORVI_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(MORVI_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_LIBRARY_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "${MORVI_PROJ_DEPENDS}")
  set(CPACK_DEBIAN_LIBRARY_PACKAGE_DEPENDS "${MORVI_PROJ_DEPENDS}")
else()
  set(fixed_depends libc6 libstdc++6 libgcc-s1)
  if(ZLIB_FOUND)
    list(APPEND fixed_depends zlib1g)
  endif()
  if(MORVI_PROJ_DEPENDS)
    list(APPEND fixed_depends "${MORVI_PROJ_DEPENDS}")
  endif()
  list(JOIN fixed_depends ", " fixed_depends)
  set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "${fixed_depends}")
  set(CPACK_DEBIAN_LIBRARY_PACKAGE_DEPENDS "${fixed_depends}")
endif()
include(CPack)

if(MORVI_BUILD_TESTS)
  add_test(NAME install_tree
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                   -DWORK_DIR=${CMAKE_BINARY_DIR}/install-test
                   -DLIBDIR=${CMAKE_INSTALL_LIBDIR} -DPYTHON_DIR=${MORVI_PYTHON_MODULE_DIR}
                   -P ${CMAKE_SOURCE_DIR}/cmake/check_install.cmake)
  # The default install into /usr/local, staged and then, where a private mount namespace can
  # be made, in place over scratch folders: found by the loader, the interpreter and the shells.
  add_test(NAME install_default_prefix
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                   -DWORK_DIR=${CMAKE_BINARY_DIR}/system-install-test
                   -DPREFIX=${CMAKE_INSTALL_PREFIX} -DLIBDIR=${CMAKE_INSTALL_LIBDIR}
                   -DARCH=${CMAKE_LIBRARY_ARCHITECTURE} -DPYTHON_DIR=${MORVI_PYTHON_MODULE_DIR}
                   -DPYTHON=${MORVI_PYTHON_FOR_INSTALL}
                   -DPYTHON_CHOSEN=$<BOOL:${MORVI_PYTHON_INSTALL_DIR}>
                   -DSANITIZED=$<OR:$<BOOL:${MORVI_SANITIZE}>,$<BOOL:${MORVI_TSAN}>>
                   -P ${CMAKE_SOURCE_DIR}/cmake/check_system_install.cmake)
  if(Python3_FOUND)
    # The completions in bash (loaded, then asked as bash asks) and zsh (a syntax check).
    add_test(NAME shell_completion
             COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/completion_check.py
                     ${CMAKE_SOURCE_DIR}/contrib/completion/morvi.bash
                     ${CMAKE_SOURCE_DIR}/contrib/completion/_morvi ${CMAKE_SOURCE_DIR})
  endif()
  # A sanitized library needs its runtime in the programs that load it: they are built with it.
  set(consumer_flags "")
  if(MORVI_SANITIZE)
    set(consumer_flags "-fsanitize=address,undefined")
  elseif(MORVI_TSAN)
    set(consumer_flags "-fsanitize=thread")
  endif()
  add_test(NAME library_consumers
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                   -DWORK_DIR=${CMAKE_BINARY_DIR}/consumer-test
                   -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DLIBDIR=${CMAKE_INSTALL_LIBDIR}
                   "-DEXTRA_FLAGS=${consumer_flags}"
                   -P ${CMAKE_SOURCE_DIR}/cmake/check_consumers.cmake)
  add_test(NAME debian_package
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                   -DWORK_DIR=${CMAKE_BINARY_DIR}/package-test
                   -DVERSION=${PROJECT_VERSION} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
                   -P ${CMAKE_SOURCE_DIR}/cmake/check_package.cmake)
  set_tests_properties(debian_package PROPERTIES
                       SKIP_REGULAR_EXPRESSION "no Debian package can be checked here")
endif()
