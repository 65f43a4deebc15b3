cmake_policy(VERSION 3.25)
# Writes the ctest entries of one GoogleTest binary from its own list of tests:
# an entry per suite, or per case for the suites named in OWN_PROCESS. Run by
# add_gtest_suites after each build of the binary.
include("${SETTINGS}")

execute_process(COMMAND "${EXECUTABLE}" --gtest_list_tests
    WORKING_DIRECTORY "${WORKING_DIRECTORY}"
    OUTPUT_VARIABLE listing ERROR_VARIABLE listing_errors RESULT_VARIABLE listed
    TIMEOUT 60)
if(NOT listed EQUAL 0)
    message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests failed (${listed}):\n${listing}${listing_errors}")
endif()

# The listing names a suite on a line of its own ("Suite." or "Prefix/Suite/0.",
# perhaps followed by a comment) and its cases below, indented by two spaces.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #]+)\\.")
        set(suite "${CMAKE_MATCH_1}")
        list(APPEND suites "${suite}")
        set("cases_${suite}" "")
    elseif(line MATCHES "^  ([^ #]+)")
        list(APPEND "cases_${suite}" "${CMAKE_MATCH_1}")
    endif()
endforeach()

set(script "")
set(names "")
function(add_entry name filter cases)
    set(entry "add_test([==[${name}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n")
    # Ctest calls an entry skipped only when every one of its cases skipped.
    if(cases EQUAL 1)
        set(skipped "1 test, listed below")
    else()
        set(skipped "${cases} tests, listed below")
    endif()
    string(APPEND entry "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==]"
        " SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\] ${skipped}]==]")
    if(CASE_TIMEOUT)
        math(EXPR timeout "${CASE_TIMEOUT} * ${cases}")
        string(APPEND entry " TIMEOUT ${timeout}")
    endif()
    foreach(word IN LISTS PROPERTIES)
        string(APPEND entry " [==[${word}]==]")
    endforeach()
    string(APPEND entry ")\n")
    set(script "${script}${entry}" PARENT_SCOPE)
endfunction()

foreach(suite IN LISTS suites)
    if(suite IN_LIST OWN_PROCESS)
        foreach(case IN LISTS "cases_${suite}")
            add_entry("${suite}.${case}" "${suite}.${case}" 1)
        endforeach()
    else()
        list(LENGTH "cases_${suite}" cases)
        add_entry("${suite}" "${suite}.*" ${cases})
    endif()
endforeach()
file(WRITE "${OUTPUT}" "${script}")
