# Checks that no core folder includes a header of a folder above its own.
#
#   cmake -DCORE_DIR=<src/core> "-DRULES=folder=allowed,allowed|..." -P checklayers.cmake
#
# RULES comes from src/core/CMakeLists.txt: every folder with the folders it links,
# itself included. An include of another core folder that is not in its list is a
# layering fault; the linker would catch most of them too, but only this names the line.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" RULES "${RULES}")
set(_layers "")
foreach(_rule IN LISTS RULES)
  string(REGEX REPLACE "=.*" "" _folder "${_rule}")
  list(APPEND _layers ${_folder})
endforeach()

set(_faults 0)
foreach(_rule IN LISTS RULES)
  string(REGEX REPLACE "=.*" "" _folder "${_rule}")
  string(REGEX REPLACE "^[^=]*=" "" _allowed "${_rule}")
  string(REPLACE "," ";" _allowed "${_allowed}")
  file(GLOB_RECURSE _files "${CORE_DIR}/${_folder}/*.h" "${CORE_DIR}/${_folder}/*.cpp")
  foreach(_file IN LISTS _files)
    file(STRINGS "${_file}" _includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z0-9_]+/")
    foreach(_line IN LISTS _includes)
      string(REGEX REPLACE "^[^\"]*\"([a-z0-9_]+)/.*" "\\1" _target "${_line}")
      if(_target IN_LIST _layers AND NOT _target IN_LIST _allowed)
        file(RELATIVE_PATH _rel "${CORE_DIR}" "${_file}")
        message(SEND_ERROR "${_rel}: ${_folder}/ may not include ${_target}/ (${_line})")
        math(EXPR _faults "${_faults} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(_faults GREATER 0)
  message(FATAL_ERROR "${_faults} include(s) reach a higher core level")
endif()
list(LENGTH _layers _n)
message(STATUS "core layering: ${_n} folders, no include reaches upwards")
