# Fails when a file of the layers below the windows (platform/, model/, casefile/) includes a
# file of one of the window layers (shell/, dialogs/, widgets/, viewers/, runs/), naming each
# such file and include. The model, the file formats and the platform layer must build and be
# tested without any window of ours; where an element needs one it asks its desk. Qt's own
# headers are not ours and are not looked at (the platform layer's controls use them).
#
# The build runs it before the program's library is compiled:
#   cmake -DSOURCE_DIR=<source root> -DSTAMP=<file touched when the check passes> -P check_layers.cmake

cmake_minimum_required(VERSION 3.22)

set(lower_layers platform model casefile)
set(window_layers shell dialogs widgets viewers runs)

# The file an include names, relative to the source root: a quoted include is looked for beside
# the including file first, as the compiler does, then from the root (the include path); one
# that starts with ./ or ../ is always taken from beside the including file.
function(resolve_include including target result)
  get_filename_component(folder "${SOURCE_DIR}/${including}" DIRECTORY)
  if(EXISTS "${folder}/${target}" OR target MATCHES "^\\.\\.?/")
    get_filename_component(absolute "${folder}/${target}" ABSOLUTE)
  else()
    get_filename_component(absolute "${SOURCE_DIR}/${target}" ABSOLUTE)
  endif()
  file(RELATIVE_PATH relative "${SOURCE_DIR}" "${absolute}")
  set(${result} "${relative}" PARENT_SCOPE)
endfunction()

set(violations "")
foreach(layer IN LISTS lower_layers)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${layer}/*")
  list(SORT files)
  foreach(file IN LISTS files)
    if(NOT file MATCHES "\\.(h|hpp|cpp|cc|inl)$")
      continue()
    endif()
    file(STRINGS "${SOURCE_DIR}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "include[ \t]*[\"<]([^\">]+)[\">]" match "${line}")
      set(named "${CMAKE_MATCH_1}")
      resolve_include("${file}" "${named}" target)
      string(REGEX MATCH "^[^/]+/" top "${target}")
      string(REPLACE "/" "" top "${top}")
      if(top IN_LIST window_layers)
        string(APPEND violations "\n  ${file} includes \"${named}\"")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "platform/, model/ and casefile/ include no file of shell/, dialogs/, "
                      "widgets/, viewers/ or runs/:${violations}")
endif()
file(TOUCH "${STAMP}")
