# Runs tools/rockets/make_rockets.py on the committed inputs into the build
# folder and fails unless it writes the committed trajectories byte for byte,
# so an edit of a built-in file by hand or of the generator alone shows at once.
file(REMOVE_RECURSE ${OUT})
execute_process(
  COMMAND /usr/bin/python3 ${ROOT}/tools/rockets/make_rockets.py ${ROOT}/tools/data/rockets ${OUT}
  RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "tools/rockets/make_rockets.py failed (${rc})")
endif()
file(GLOB made RELATIVE ${OUT} ${OUT}/*)
list(LENGTH made n)
if(NOT n EQUAL 20)
  message(FATAL_ERROR "tools/rockets/make_rockets.py wrote ${n} files, not 20")
endif()
foreach(f IN LISTS made)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${f} ${ROOT}/resources/builtin/${f}
    RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "tools/rockets/make_rockets.py no longer reproduces resources/builtin/${f}: "
                        "diff ${OUT}/${f} ${ROOT}/resources/builtin/${f}")
  endif()
endforeach()
