# cmake -DROOT=<checkout> [-DFILES=<file;...>] -P NoClimbingIncludes.cmake: fails on an include whose path climbs
# out of its folder ("../wire/Wire.h"), which the compiler resolves from the including file and so past the include
# roots that keep the arrows. Includes are written from the root, or name a file of the same folder. Without FILES,
# every C++ source of the checkout is read but the probes of tests/arrows, which break the rules on purpose.
if(NOT FILES)
  foreach(folder catalogue core desktop engine server tests tools wire)
    file(GLOB_RECURSE found ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.c)
    list(APPEND FILES ${found})
  endforeach()
  list(FILTER FILES EXCLUDE REGEX "^${ROOT}/tests/arrows/")
endif()
set(climbing 0)
foreach(source ${FILES})
  file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
  foreach(line ${includes})
    file(RELATIVE_PATH shown ${ROOT} ${source})
    message("${shown}: an include climbs out of its folder: ${line}")
    math(EXPR climbing "${climbing} + 1")
  endforeach()
endforeach()
if(climbing GREATER 0)
  message(FATAL_ERROR "${climbing} includes climb out of their folders: write them from the root")
endif()
