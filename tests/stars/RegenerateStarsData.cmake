# Runs tools/make_stars.py on the committed inputs into the build folder and
# fails unless it writes the committed stars/StarsData.cpp byte for byte, so
# an edit of the table by hand or of the generator alone shows at once.
execute_process(
  COMMAND /usr/bin/python3 ${ROOT}/tools/make_stars.py ${ROOT}/tools/data/stars ${OUT}
  RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "tools/make_stars.py failed (${rc})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${ROOT}/stars/StarsData.cpp
  RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "tools/make_stars.py no longer reproduces stars/StarsData.cpp: "
                      "diff ${OUT} ${ROOT}/stars/StarsData.cpp")
endif()
