# SPDX-License-Identifier: MIT
# The install from source into the default prefix, /usr/local, as README.md tells it, without
# touching the system: staged with DESTDIR, its paths checked against those the loader, the
# Python interpreter and the shells search; then, where unshare can make a private mount
# namespace, installed for real over a scratch /usr/local and /etc, so that the install runs
# ldconfig itself and the program, the library through the loader, the Python module and the
# completions are used from their places.
# Run with -DBUILD_DIR=... -DWORK_DIR=... -DPREFIX=... -DLIBDIR=... -DARCH=... -DPYTHON_DIR=...
# -DPYTHON=... (the interpreter the module was placed for; may be empty) -DPYTHON_CHOSEN=0|1
# (the folder given with -DMORVI_PYTHON_INSTALL_DIR) -DSANITIZED=0|1 -P.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/loader_dirs.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(root ${WORK_DIR}/root)

# 1. Staged: every file below DESTDIR, and ldconfig left for later with a word saying so.
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${root} ${CMAKE_COMMAND} --install ${BUILD_DIR}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "DESTDIR=${root} cmake --install failed:\n${out}")
endif()
set(installed bin/morvi ${LIBDIR}/libmorvi.so.1 ${PYTHON_DIR}/morvi/__init__.py
    ${PYTHON_DIR}/morvi/_library.py share/bash-completion/completions/morvi
    share/zsh/site-functions/_morvi share/doc/morvi/copyright share/man/man1/morvi.1)
foreach(f IN LISTS installed)
  if(NOT EXISTS ${root}${PREFIX}/${f})
    message(FATAL_ERROR "not installed below DESTDIR: ${PREFIX}/${f}\n${out}")
  endif()
endforeach()
if(out MATCHES "Ran ldconfig" OR NOT out MATCHES "ldconfig not run: ")
  message(FATAL_ERROR "an install below DESTDIR must leave ldconfig with a word of advice:\n${out}")
endif()

if(NOT PREFIX STREQUAL "/usr/local")
  message(STATUS "the build is configured for ${PREFIX}: the search paths are checked for the "
          "default prefix /usr/local only; skipped checking them")
  file(REMOVE_RECURSE ${WORK_DIR})
  return()
endif()

# 2. The folders against those searched.
morvi_loader_searches(searched ${PREFIX}/${LIBDIR} ${ARCH})
if(NOT searched)
  morvi_loader_dirs(dirs ${ARCH})
  message(FATAL_ERROR "the loader does not search ${PREFIX}/${LIBDIR}: it searches ${dirs}")
endif()
if(NOT out MATCHES "ldconfig not run: the files are staged below DESTDIR")
  message(FATAL_ERROR "no word of ldconfig for the staged install:\n${out}")
endif()
if(PYTHON_CHOSEN)
  message(STATUS "the module's folder is chosen (MORVI_PYTHON_INSTALL_DIR=${PYTHON_DIR}): "
          "skipped checking that an interpreter looks there")
elseif(PYTHON)
  execute_process(COMMAND ${PYTHON} -c "import site, sys; print('\\n'.join(sys.path + site.getsitepackages()))"
                  OUTPUT_VARIABLE looked RESULT_VARIABLE result)
  string(REPLACE "\n" ";" looked "${looked}")
  list(FIND looked ${PREFIX}/${PYTHON_DIR} at)
  if(NOT result EQUAL 0 OR at LESS 0)
    message(FATAL_ERROR "${PYTHON} does not look in ${PREFIX}/${PYTHON_DIR}: ${looked}")
  endif()
else()
  message(FATAL_ERROR "no Python interpreter looks below ${PREFIX} (see the configure step): "
          "the module in ${PREFIX}/${PYTHON_DIR} needs PYTHONPATH")
endif()
find_program(ZSH zsh)
if(ZSH)
  execute_process(COMMAND ${ZSH} -fc "print -rl -- \$fpath" OUTPUT_VARIABLE fpath)
  string(REPLACE "\n" ";" fpath "${fpath}")
  list(FIND fpath ${PREFIX}/share/zsh/site-functions at)
  if(at LESS 0)
    message(FATAL_ERROR "zsh does not look in ${PREFIX}/share/zsh/site-functions: ${fpath}")
  endif()
else()
  message(STATUS "zsh not installed: skipped checking its fpath")
endif()
set(bash_completion /usr/share/bash-completion/bash_completion)
if(EXISTS ${bash_completion})
  # bash-completion loads share/bash-completion/completions/<command> from every folder of
  # XDG_DATA_DIRS; here the one below DESTDIR.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${root}${PREFIX}/share
                          bash --norc --noprofile -c ". ${bash_completion}; __load_completion morvi; complete -p morvi"
                  OUTPUT_VARIABLE spec ERROR_VARIABLE err)
  if(NOT spec MATCHES "^complete -F [^ ]+ morvi\n$")
    message(FATAL_ERROR "bash-completion does not load ${PREFIX}/share/bash-completion/completions/morvi: ${spec}${err}")
  endif()
else()
  message(STATUS "bash-completion not installed: skipped loading the completion the way it does")
endif()

# 3. In place, in a private mount namespace: a scratch /usr/local and a copy of /etc (for
# ld.so.cache) are mounted over the real ones, which stay untouched; each is checked to be the
# scratch one before anything is installed.
find_program(UNSHARE unshare)
set(namespace)
if(UNSHARE)
  foreach(variant "--mount;--propagation;private" "--map-root-user;--mount;--propagation;private")
    execute_process(COMMAND ${UNSHARE} ${variant} true RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
    if(result EQUAL 0)
      set(namespace ${UNSHARE} ${variant})
      break()
    endif()
  endforeach()
endif()
if(NOT namespace)
  message(STATUS "unshare cannot make a private mount namespace here: skipped installing into "
          "a scratch /usr/local and running the installed files in place")
  file(REMOVE_RECURSE ${WORK_DIR})
  return()
endif()
file(MAKE_DIRECTORY ${WORK_DIR}/usr-local)
file(TOUCH ${WORK_DIR}/usr-local/.morvi-scratch)
execute_process(COMMAND cp -r /etc ${WORK_DIR}/etc ERROR_QUIET)  # unreadable files stay out
file(TOUCH ${WORK_DIR}/etc/.morvi-scratch)
file(WRITE ${WORK_DIR}/in-place.sh "set -eu
mount --bind '${WORK_DIR}/usr-local' /usr/local
mount --bind '${WORK_DIR}/etc' /etc
[ -e /usr/local/.morvi-scratch ] && [ -e /etc/.morvi-scratch ] || { echo 'scratch folders not mounted'; exit 1; }
echo '== install'
'${CMAKE_COMMAND}' --install '${BUILD_DIR}' 2>&1
echo '== morvi'
/usr/local/bin/morvi --version
echo '== loader'
ldconfig -p | grep 'libmorvi\\.so\\.1 '
if [ '${SANITIZED}' != 1 ] && [ -n '${PYTHON}' ]; then
  echo '== python'
  cd /
  env -u PYTHONPATH -u LD_LIBRARY_PATH '${PYTHON}' -c 'import morvi; print(morvi.__file__); print(morvi.version)'
fi
if [ -f '${bash_completion}' ]; then
  echo '== bash'
  env -u XDG_DATA_DIRS bash --norc --noprofile -c '. ${bash_completion}; __load_completion morvi; complete -p morvi'
fi
if command -v zsh >/dev/null; then
  echo '== zsh'
  zsh -fc 'print -rl -- \${^fpath}/_morvi(N)'
fi
echo '== done'
")
execute_process(COMMAND ${namespace} sh ${WORK_DIR}/in-place.sh
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
set(want "Ran ldconfig: the loader finds libmorvi.so.1 in ${PREFIX}/${LIBDIR}"
    "== morvi\nmorvi [0-9.]+\n"
    "libmorvi\\.so\\.1 [^\n]*=> ${PREFIX}/${LIBDIR}/libmorvi\\.so\\.1\n"
    "== done\n$")
if(SANITIZED)
  # An interpreter built without the sanitizer's runtime cannot load a sanitized library.
  message(STATUS "sanitized build: skipped importing the installed Python module in place")
elseif(PYTHON)
  list(APPEND want "== python\n${PREFIX}/${PYTHON_DIR}/morvi/__init__\\.py\n[0-9.]+\n")
endif()
if(EXISTS ${bash_completion})
  list(APPEND want "== bash\ncomplete -F [^ ]+ morvi\n")
endif()
if(ZSH)
  list(APPEND want "== zsh\n${PREFIX}/share/zsh/site-functions/_morvi\n")
endif()
foreach(pattern IN LISTS want)
  if(NOT result EQUAL 0 OR NOT out MATCHES "${pattern}")
    message(FATAL_ERROR "installed in place (${namespace}), status ${result}, no match for "
            "\"${pattern}\":\n${out}")
  endif()
endforeach()
message(STATUS "installed in place in a private mount namespace: ldconfig ran, and the "
        "program, the library, the Python module and the completions are found")
file(REMOVE_RECURSE ${WORK_DIR})
