# Install rules and the Debian package: the program, its manual page, the catalogue as JSON
# and the schema of a JSON report line. `cpack -G DEB` in the build folder makes the package.
include(GNUInstallDirs)

install(TARGETS morvi RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/docs/morvi.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/docs/report.schema.json
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# formats.json is generated from the built-in table by the formats_json target; until a tree
# has that target the file is installed when it happens to exist.
if(TARGET formats_json)
  install(FILES ${CMAKE_BINARY_DIR}/formats.json DESTINATION ${CMAKE_INSTALL_DATADIR}/morvi)
else()
  install(FILES ${CMAKE_BINARY_DIR}/formats.json DESTINATION ${CMAKE_INSTALL_DATADIR}/morvi
          OPTIONAL)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morvi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "morvi maintainers")
set(CPACK_PACKAGE_CONTACT "morvi maintainers <maintainers@users.noreply.c-seed-760c5936.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "identify file formats, decode their headers and extract geotags")
# Debian shows the long description as it stands: lines are kept under 80 columns by hand.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "morvi names the format of any file from a built-in catalogue of 986 formats,"
  "by magic signature or by extension, decodes the header fields of the formats"
  "whose layout it knows, sniffs XML, JSON and text documents, and extracts the"
  "geotags of photos and videos (EXIF GPS, GeoTIFF, XMP, ISO 6709, 3GPP and"
  "QuickTime locations). It writes a text report, or one JSON object per file"
  "and line for scripts and large collections.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
find_program(MORVI_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(MORVI_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1")
endif()
include(CPack)

if(MORVI_BUILD_TESTS)
  add_test(NAME install_tree
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                   -DWORK_DIR=${CMAKE_BINARY_DIR}/install-test
                   -P ${CMAKE_SOURCE_DIR}/cmake/check_install.cmake)
  add_test(NAME debian_package
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                   -DWORK_DIR=${CMAKE_BINARY_DIR}/package-test
                   -DVERSION=${PROJECT_VERSION}
                   -P ${CMAKE_SOURCE_DIR}/cmake/check_package.cmake)
  set_tests_properties(debian_package PROPERTIES
                       SKIP_REGULAR_EXPRESSION "no Debian package can be checked here")
endif()
