# Installs the build into a fresh temporary prefix and checks what arrived: the
# programs, the desktop entry (valid by desktop-file-validate when it is there), the
# MIME type and icons, and man pages that man can format.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DGUI=ON|OFF -P installcheck.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()

set(expected bin/fylex-cli share/man/man1/fylex-cli.1 share/doc/fylex/README.md)
if(GUI)
  list(APPEND expected bin/fylex share/applications/fylex.desktop share/mime/packages/fylex.xml
       share/icons/hicolor/scalable/apps/fylex.svg
       share/icons/hicolor/scalable/mimetypes/application-x-fylex.svg
       share/man/man1/fylex.1 share/fylex/title.fy share/fylex/title.pl)
  foreach(size 16 24 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/fylex.png)
  endforeach()
endif()
foreach(f IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

# The programs run from where they were installed.
execute_process(COMMAND "${PREFIX}/bin/fylex-cli" --version RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "[0-9]+\\.[0-9]+")
  message(FATAL_ERROR "installed fylex-cli --version: ${rc} ${out}")
endif()
if(GUI)
  execute_process(COMMAND "${PREFIX}/bin/fylex" --version RESULT_VARIABLE rc OUTPUT_VARIABLE out)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "^fylex [0-9]")
    message(FATAL_ERROR "installed fylex --version: ${rc} ${out}")
  endif()

  file(READ "${PREFIX}/share/applications/fylex.desktop" entry)
  foreach(key "Exec=fylex %f" "Icon=fylex" "MimeType=application/x-fylex;")
    string(FIND "${entry}" "${key}" at)
    if(at LESS 0)
      message(FATAL_ERROR "the desktop entry lacks ${key}")
    endif()
  endforeach()
  file(READ "${PREFIX}/share/mime/packages/fylex.xml" mime)
  if(NOT mime MATCHES "type=\"application/x-fylex\"" OR NOT mime MATCHES "pattern=\"\\*\\.fy\"")
    message(FATAL_ERROR "the MIME package does not describe *.fy as application/x-fylex")
  endif()

  find_program(VALIDATE desktop-file-validate)
  if(VALIDATE)
    execute_process(COMMAND ${VALIDATE} "${PREFIX}/share/applications/fylex.desktop"
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0 OR out MATCHES "error")
      message(FATAL_ERROR "desktop-file-validate: ${out}")
    endif()
  else()
    message(STATUS "desktop-file-validate not found: the entry's syntax was not validated")
  endif()

  # The MIME database built from the package knows the type.
  find_program(UPDATE_MIME update-mime-database)
  if(UPDATE_MIME)
    execute_process(COMMAND ${UPDATE_MIME} "${PREFIX}/share/mime" RESULT_VARIABLE rc
                    OUTPUT_QUIET ERROR_VARIABLE out)
    file(READ "${PREFIX}/share/mime/globs2" globs)
    if(NOT rc EQUAL 0 OR NOT globs MATCHES "application/x-fylex:\\*\\.fy")
      message(FATAL_ERROR "update-mime-database: ${rc} ${out}")
    endif()
  endif()
endif()

# The man pages format without warnings.
find_program(MAN man)
if(MAN)
  file(GLOB pages "${PREFIX}/share/man/man1/*.1")
  foreach(page IN LISTS pages)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env MANWIDTH=80 LC_ALL=C.UTF-8
                            ${MAN} --warnings -l "${page}"
                    RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE warnings)
    if(NOT rc EQUAL 0 OR NOT warnings STREQUAL "" OR NOT text MATCHES "SYNOPSIS")
      message(FATAL_ERROR "man -l ${page}: ${rc} ${warnings}")
    endif()
  endforeach()
endif()
file(REMOVE_RECURSE "${PREFIX}")
