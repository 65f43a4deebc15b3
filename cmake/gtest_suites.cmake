# Registers a GoogleTest binary with ctest by test suite: one entry per suite runs
# the binary once for all of that suite's cases (--gtest_filter=Suite.*), so that
# a binary's start-up, Qt's above all, is paid once a suite and not once a case.
# A failing entry's output names each failing case. The suites are read from the
# built binary after each build, as gtest_discover_tests reads its cases.
#
#   add_gtest_suites(target
#       [OWN_PROCESS suite...]      suites whose cases each need a fresh process:
#                                   these get one entry per case
#       [CASE_TIMEOUT seconds]      the bound of one case; an entry is bounded by
#                                   it times its number of cases
#       [PROPERTIES name value...]) test properties of every entry
set(GTEST_SUITES_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/gtest_suites_add.cmake")

function(add_gtest_suites target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "CASE_TIMEOUT" "OWN_PROCESS;PROPERTIES")
    set(settings "${CMAKE_CURRENT_BINARY_DIR}/${target}_suite_settings.cmake")
    set(entries "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
    set(include "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
    set(properties "")
    foreach(word IN LISTS arg_PROPERTIES)
        string(APPEND properties " [==[${word}]==]")
    endforeach()
    file(WRITE "${settings}"
        "set(OWN_PROCESS [==[${arg_OWN_PROCESS}]==])\n"
        "set(CASE_TIMEOUT [==[${arg_CASE_TIMEOUT}]==])\n"
        "set(PROPERTIES${properties})\n"
        "set(WORKING_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==])\n")
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND "${CMAKE_COMMAND}" -D "EXECUTABLE=$<TARGET_FILE:${target}>" -D "SETTINGS=${settings}"
                -D "OUTPUT=${entries}" -P "${GTEST_SUITES_SCRIPT}"
        BYPRODUCTS "${entries}"
        VERBATIM)
    file(WRITE "${include}"
        "if(EXISTS [==[${entries}]==])\n"
        "    include([==[${entries}]==])\n"
        "else()\n"
        "    add_test([==[${target}_NOT_BUILT]==] [==[${target}_NOT_BUILT]==])\n"
        "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include}")
endfunction()
