# `kuvot`, the command-line tool for production lines and machines without a
# display: everything but its entry point in a library the tests link too.
file(GLOB KUVOT_CLI_LIBRARY_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/cli/*.cpp ${CMAKE_SOURCE_DIR}/src/cli/*.h)
list(REMOVE_ITEM KUVOT_CLI_LIBRARY_SOURCES ${CMAKE_SOURCE_DIR}/src/cli/main.cpp)
add_library(kuvot_cli STATIC ${KUVOT_CLI_LIBRARY_SOURCES})
target_link_libraries(kuvot_cli PUBLIC kuvot_core)

add_executable(kuvot-cli src/cli/main.cpp)
set_target_properties(kuvot-cli PROPERTIES OUTPUT_NAME kuvot)
target_link_libraries(kuvot-cli PRIVATE kuvot_cli)
