# SPDX-License-Identifier: MIT
# morvi_debian_copyright(<file>): writes the machine-readable Debian copyright file (DEP-5,
# https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/) that every package
# installs as share/doc/<package>/copyright. As a Debian copyright file does, it describes the
# source tree: the project's files under the MIT licence, which Debian calls Expat, and the test
# files from the exif-samples collection under CC BY-SA 4.0 (NOTICE says which and how they were
# changed). The licence texts are taken from LICENSE and NOTICE, so each is written once; a
# change to either writes the file again.

function(_morvi_dep5_text out text)
  # A field's continuation lines: each begins with a space, an empty one is " .".
  string(REGEX REPLACE "\n+$" "" text "${text}")
  string(REPLACE "\n" "\n " text " ${text}")
  string(REGEX REPLACE "\n \n" "\n .\n" text "${text}")
  string(REGEX REPLACE "\n \n" "\n .\n" text "${text}")
  string(REGEX REPLACE "\n $" "\n ." text "${text}")
  string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(morvi_debian_copyright file)
  set(license ${CMAKE_SOURCE_DIR}/LICENSE)
  set(notice ${CMAKE_SOURCE_DIR}/NOTICE)
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${license} ${notice})
  file(READ ${license} mit)
  if(NOT mit MATCHES "Copyright \\(c\\) ([^\n]+)\n" OR NOT mit MATCHES "\n(Permission is .*)$")
    message(FATAL_ERROR "LICENSE is not the MIT licence with a copyright line")
  endif()
  string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)\n" _ "${mit}")
  set(holder "${CMAKE_MATCH_1}")
  string(REGEX MATCH "\n(Permission is .*)$" _ "${mit}")
  _morvi_dep5_text(expat "${CMAKE_MATCH_1}")
  file(READ ${notice} notes)
  set(marker "---- The text of CC BY-SA 4.0 ----\n")
  string(FIND "${notes}" "${marker}" at)
  if(at LESS 0)
    message(FATAL_ERROR "NOTICE holds no line \"${marker}\" before the text of CC BY-SA 4.0")
  endif()
  string(LENGTH "${marker}" length)
  math(EXPR at "${at} + ${length}")
  string(SUBSTRING "${notes}" ${at} -1 cc)
  string(REGEX REPLACE "^\n+" "" cc "${cc}")
  _morvi_dep5_text(cc "https://creativecommons.org/licenses/by-sa/4.0/\n\n${cc}")

  # The paragraphs of files: the last one that matches a file says its terms.
  set(collection "the contributors of the exif-samples collection <https://github.com/ianare/exif-samples>")
  string(CONFIGURE [=[
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: morvi
Upstream-Contact: @CPACK_PACKAGE_CONTACT@
Comment: The installed files (program, library, header, Python module, manual pages and
 data) are all under the Expat (MIT) licence. NOTICE in the source tree tells which test files
 come from the exif-samples collection and how they were changed.

Files: *
Copyright: @holder@
License: Expat

Files: tests/data/*
 fuzz/corpus/analyze/xmp_packet.jpg fuzz/corpus/analyze/dscn0010.jpg
 fuzz/corpus/analyze/gps_ifd.jpg fuzz/corpus/analyze/img_5195.heic
 fuzz/corpus/identify/xmp_packet.jpg fuzz/corpus/identify/dscn0010.jpg
 fuzz/corpus/identify/gps_ifd.jpg fuzz/corpus/identify/img_5195.heic
 fuzz/corpus/report_buffer/xmp_packet.jpg fuzz/corpus/report_buffer/dscn0010.jpg
 fuzz/corpus/report_buffer/gps_ifd.jpg fuzz/corpus/report_buffer/img_5195.heic
 fuzz/corpus/walk_buffer/0-xmp_packet.jpg fuzz/corpus/walk_buffer/0-dscn0010.jpg
 fuzz/corpus/walk_iso/4-img_5195.heic fuzz/corpus/tiff/dscn0010.exif
Copyright: @collection@
License: CC-BY-SA-4.0
Comment: Photographs of the exif-samples collection, copies or parts of them, and files made
 from them (test and fuzzing inputs, not installed). The changes are under CC-BY-SA-4.0 as
 well. tests/data/crosscheck/jpeg-xmp-pentax.jpeg is made from a photograph that Laitche
 placed in the public domain.

Files: tests/data/README.md tests/data/crosscheck/README.md
 tests/data/crosscheck/make-collection tests/data/logo.gif tests/data/make-logo
 tests/data/tracks/* tests/data/crosscheck/geotiff/*
Copyright: @holder@
License: Expat
Comment: The track and map files and the rasters are written by the project's own scripts
 beside them, from coordinates of their own.

License: Expat
@expat@

License: CC-BY-SA-4.0
@cc@
]=] text @ONLY)
  file(WRITE ${file} "${text}")
endfunction()
