# The level files of a folder whose boards change by themselves between moves: those that switch
# on a spawn (any AutoSpawn... field), spreading ice, chocolate, timed blocks or a falling or
# rising board. Sets `result` to their level numbers in increasing order; the Classic asset
# (level 0) is never among them. Read as text, since CMake knows no JSON schema of ours: a switch
# counts only where the file sets it to true.
function(tessellia_living_levels folder result)
  set(switch "\"(AutoSpawn[A-Za-z0-9_]*|IsIceSpread|IsSpawnChocolate[A-Za-z0-9_]*|IsHaveBlockTime[0-9]*|IsBlockDown|IsBlockUp)\"")
  file(GLOB files ${folder}/level_*.json)
  set(levels "")
  foreach(file IN LISTS files)
    # A level that gains a switch must gain its test at the next build.
    if(NOT CMAKE_SCRIPT_MODE_FILE)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    endif()
    get_filename_component(name ${file} NAME)
    string(REGEX REPLACE "^level_0*([0-9]+)\\.json$" "\\1" level ${name})
    if(NOT level MATCHES "^[0-9]+$" OR level EQUAL 0)
      continue()
    endif()
    file(READ ${file} text)
    if(text MATCHES "${switch}[ \t\r\n]*:[ \t\r\n]*true")
      list(APPEND levels ${level})
    endif()
  endforeach()
  list(SORT levels COMPARE NATURAL)
  set(${result} ${levels} PARENT_SCOPE)
endfunction()

# Run as a script: prints FOLDER's living levels, or with EXPECTED fails unless they are exactly
# those.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  tessellia_living_levels(${FOLDER} found)
  if(NOT DEFINED EXPECTED)
    message("${found}")
  elseif(NOT "${found}" STREQUAL "${EXPECTED}")
    message(FATAL_ERROR "the living levels of ${FOLDER} are \"${found}\", expected \"${EXPECTED}\"")
  endif()
endif()
