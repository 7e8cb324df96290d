# brevanto_check_no_qt_includes(<folder>): stops with an error naming the file and line when a
# source or header in <folder> includes a Qt header (<Q...>, <Qt...>, "Q..."). Also runs as a
# script (cmake -DFOLDER=<folder> -P NoQtIncludes.cmake), which is how a test checks it.
function(brevanto_check_no_qt_includes folder)
  file(GLOB_RECURSE files ${folder}/*.cpp ${folder}/*.h)
  foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]Q")
    foreach(line ${includes})
      message(FATAL_ERROR "${file}: the game core includes no Qt header: ${line}")
    endforeach()
  endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED FOLDER)
  brevanto_check_no_qt_includes(${FOLDER})
endif()
