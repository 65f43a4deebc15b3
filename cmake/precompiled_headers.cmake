# Precompiled headers: Qt's and the standard headers that most units include are
# compiled once for each kind of target and shared by every target of that kind.
# A kind names the libraries its targets all link; a target takes the last kind
# whose libraries it links (directly or through the libraries it links), so that
# its compile definitions hold those the headers were compiled with.
set(PRECOMPILED_KINDS core core_tests widgets tests)

set(PRECOMPILED_core_LINKS Qt6::Core)
set(PRECOMPILED_core_HEADERS
    <algorithm> <array> <cmath> <cstdint> <functional> <memory> <optional> <utility> <vector>
    <QByteArray> <QDir> <QFile> <QFileInfo> <QList> <QString> <QStringList>)

set(PRECOMPILED_core_tests_LINKS Qt6::Core GTest::gtest)
set(PRECOMPILED_core_tests_HEADERS ${PRECOMPILED_core_HEADERS} <QTemporaryDir> <gtest/gtest.h>)

set(PRECOMPILED_widgets_LINKS Qt6::Widgets Qt6::PrintSupport)
set(PRECOMPILED_widgets_HEADERS ${PRECOMPILED_core_HEADERS}
    <QApplication> <QKeyEvent> <QLineEdit> <QPainter> <QWidget>)

set(PRECOMPILED_tests_LINKS Qt6::Widgets Qt6::PrintSupport GTest::gtest)
set(PRECOMPILED_tests_HEADERS ${PRECOMPILED_widgets_HEADERS} <QTemporaryDir> <gtest/gtest.h>)

# Test code, the kinds that link GoogleTest, compiles without optimisation (-O0
# comes after the build type's -O2), its headers too: it compiles a third faster,
# and the code it tests, in the libraries, keeps the build's optimisation.
set(PRECOMPILED_core_tests_OPTIONS -O0)
set(PRECOMPILED_tests_OPTIONS -O0)

# The targets a target links, itself included, through every library on the way.
function(linked_targets target result)
    set(seen "")
    set(queue ${target})
    while(NOT queue STREQUAL "")
        list(POP_FRONT queue current)
        if(NOT TARGET "${current}" OR current IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${current})
        get_target_property(type ${current} TYPE)
        set(properties INTERFACE_LINK_LIBRARIES)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            list(APPEND properties LINK_LIBRARIES)
        endif()
        foreach(property IN LISTS properties)
            get_target_property(links ${current} ${property})
            if(links)
                list(APPEND queue ${links})
            endif()
        endforeach()
    endwhile()
    set(${result} ${seen} PARENT_SCOPE)
endfunction()

# The kind of a target, empty when it links none of them.
function(precompiled_kind target result)
    linked_targets(${target} linked)
    set(chosen "")
    foreach(kind IN LISTS PRECOMPILED_KINDS)
        set(links_all TRUE)
        foreach(link IN LISTS PRECOMPILED_${kind}_LINKS)
            if(NOT link IN_LIST linked)
                set(links_all FALSE)
            endif()
        endforeach()
        if(links_all)
            set(chosen ${kind})
        endif()
    endforeach()
    set(${result} ${chosen} PARENT_SCOPE)
endfunction()

# Gives every library and executable defined in the directories (and those below
# them) the precompiled headers of its kind, and the options of its kind. Called
# once all targets exist.
function(share_precompiled_headers)
    set(directories ${ARGN})
    set(targets "")
    while(directories)
        list(POP_FRONT directories directory)
        get_property(below DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
        get_property(defined DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
        list(APPEND directories ${below})
        list(APPEND targets ${defined})
    endwhile()
    set(source "${CMAKE_BINARY_DIR}/precompiled_headers.cpp")
    file(WRITE "${source}" "")
    foreach(kind IN LISTS PRECOMPILED_KINDS)
        add_library(precompiled_${kind} OBJECT "${source}")
        target_link_libraries(precompiled_${kind} PRIVATE ${PRECOMPILED_${kind}_LINKS})
        target_precompile_headers(precompiled_${kind} PRIVATE ${PRECOMPILED_${kind}_HEADERS})
        target_compile_options(precompiled_${kind} PRIVATE ${PRECOMPILED_${kind}_OPTIONS})
    endforeach()
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
            precompiled_kind(${target} kind)
            if(kind)
                target_precompile_headers(${target} REUSE_FROM precompiled_${kind})
                target_compile_options(${target} PRIVATE ${PRECOMPILED_${kind}_OPTIONS})
            endif()
        endif()
    endforeach()
endfunction()
