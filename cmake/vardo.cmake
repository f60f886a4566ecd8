# Common compile settings and the helpers every folder uses.

option(VARDO_PRECOMPILED_HEADERS "Compile the standard headers once per build" ON)

# Every narrow string of the suite is CP932: literals written in UTF-8 source
# become the system's own bytes.
add_compile_options(-Wall -Wextra -Wshadow -fexec-charset=CP932)
# Qt's lower-case keywords (signals, slots, emit) are macros that would
# take the names from any code that sees Qt's headers; the tree uses none.
add_compile_definitions(QT_NO_KEYWORDS)
# GCC 12 reports -Wrestrict inside std::string's own inlined copies on sound
# code (assigning or replacing short literals at -O2); it says nothing about
# ours.
# The same compiler reports copies out of bounds inside std::string's
# inlined code for sound callers (a string built by + and moved into place)
# once the standard headers come precompiled, which changes what it inlines;
# the sanitizer build's tests catch a real overrun.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict)
    if(VARDO_PRECOMPILED_HEADERS)
        add_compile_options(-Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds)
    endif()
endif()

if(VARDO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined,float-cast-overflow)
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
    # Line tables are all a sanitizer's report needs (file and line of each
    # frame); full debug information would make every object and link of
    # the sanitizer build several times larger and slower.
    add_compile_options(-g1)
endif()

# lld links the hundreds of test programs in a fraction of the time of the
# default linker (Debian's lld; scripts/setup installs it).
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld VARDO_HAVE_LLD)
if(VARDO_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
endif()

# Precompiled headers: the standard headers (and GoogleTest for the tests,
# Qt's widgets for the window targets) take most of the compile time of a
# file of the tree, so each is compiled once per build in a host target and
# every library and test program reads it from there. A header is used only where the flags it was made with
# hold (the same optimisation, OpenMP everywhere), which is why the test
# programs share a host of their own.

# Test programs are compiled without optimisation: what they call runs in
# the libraries at full optimisation, and their own code, most of it
# GoogleTest's expanded assertions, compiles in a fraction of the time.
# They are position-independent code as Qt's programs must be, so that the
# window tests and the others share one precompiled header.
set(VARDO_TEST_OPTIONS -O0 -fPIC)

# vardo_precompiled_header_hosts(): the host targets, made once at the top
# of the tree after the packages are found: the code's and the tests', each
# with and without Qt's widgets. A window target (one that links Qt's
# widgets, directly or through a library of the tree) reads the larger.
function(vardo_precompiled_header_hosts)
    if(NOT VARDO_PRECOMPILED_HEADERS)
        return()
    endif()
    foreach(kind code window)
        set(header ${PROJECT_SOURCE_DIR}/cmake/pch/std.h)
        set(test_header ${PROJECT_SOURCE_DIR}/cmake/pch/test.h)
        if(kind STREQUAL "window")
            set(header ${PROJECT_SOURCE_DIR}/cmake/pch/window.h)
            set(test_header ${PROJECT_SOURCE_DIR}/cmake/pch/window_test.h)
        endif()
        add_library(vardo_pch_${kind} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch/host.cpp)
        target_include_directories(vardo_pch_${kind} PRIVATE ${PROJECT_SOURCE_DIR})
        target_precompile_headers(vardo_pch_${kind} PRIVATE ${header})
        # The tests' host is a program as they are, with GoogleTest's main.
        add_executable(vardo_pch_${kind}_tests ${PROJECT_SOURCE_DIR}/cmake/pch/host.cpp)
        target_include_directories(vardo_pch_${kind}_tests PRIVATE ${PROJECT_SOURCE_DIR})
        target_compile_options(vardo_pch_${kind}_tests PRIVATE ${VARDO_TEST_OPTIONS})
        target_link_libraries(vardo_pch_${kind}_tests PRIVATE GTest::gtest GTest::gtest_main)
        target_precompile_headers(vardo_pch_${kind}_tests PRIVATE ${test_header})
        # Out of bin/, which holds the suite's programs only.
        set_target_properties(vardo_pch_${kind}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/pch)
        if(kind STREQUAL "window")
            # With the window layer's <chrono> (platform/ui/compat), which
            # Qt's headers include, as every window target reads it.
            foreach(host vardo_pch_${kind} vardo_pch_${kind}_tests)
                target_link_libraries(${host} PRIVATE Qt6::Widgets)
                target_include_directories(${host} SYSTEM BEFORE PRIVATE ${PROJECT_SOURCE_DIR}/platform/ui/compat)
            endforeach()
        endif()
    endforeach()
endfunction()

# vardo_precompiled_headers(<target> <hosts> <libs>...): the target reads
# the precompiled header of vardo_pch_<hosts>, or of its window form when
# one of <libs> is Qt's widgets or a window library of the tree; a window
# library is marked so for the targets that link it.
function(vardo_precompiled_headers target hosts)
    get_property(window_targets GLOBAL PROPERTY VARDO_WINDOW_TARGETS)
    set(window OFF)
    foreach(lib IN LISTS ARGN)
        if(lib MATCHES "^Qt6::(Widgets|OpenGLWidgets|PrintSupport)$" OR lib IN_LIST window_targets)
            set(window ON)
        endif()
    endforeach()
    if(window)
        set_property(GLOBAL APPEND PROPERTY VARDO_WINDOW_TARGETS ${target})
        string(REPLACE "code" "window" hosts ${hosts})
    endif()
    if(TARGET vardo_pch_${hosts})
        target_precompile_headers(${target} REUSE_FROM vardo_pch_${hosts})
    endif()
endfunction()

# vardo_sources_below(<var>): every .cpp below the current folder except
# those in its tests/, bench/ and fuzz/ folders. The paths are matched
# relative to the folder, so a checkout that itself lives under a folder
# named "tests" or "bench" keeps its sources.
function(vardo_sources_below var)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    list(FILTER found EXCLUDE REGEX "(^|/)(tests|bench|fuzz)/")
    list(TRANSFORM found PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    set(${var} ${found} PARENT_SCOPE)
endfunction()

# vardo_library(<target> [SOURCES ...] [LIBS ...])
# A static library of the folder; without SOURCES it takes every .cpp below
# the folder except tests/ and bench/.
function(vardo_library target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_SOURCES)
        vardo_sources_below(ARG_SOURCES)
    endif()
    add_library(${target} STATIC ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
    vardo_precompiled_headers(${target} code ${ARG_LIBS})
endfunction()

# vardo_test(<name> LABEL unit|gui|gl [OWN_SCREEN] SOURCES ... [LIBS ...])
# One GoogleTest program, registered with CTest under its label. Each program
# runs in a working folder of its own, so that the files it writes stay out of
# the tree and programs running side by side never share a file. OWN_SCREEN:
# the program runs on a virtual 1366 x 768 X server of its own, for a test
# that starts a window manager, which would otherwise take over the windows
# of every test on the shared display and leave its marks on its root.
function(vardo_test name)
    cmake_parse_arguments(ARG "OWN_SCREEN" "LABEL" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_LABEL)
        set(ARG_LABEL unit)
    endif()
    # A unit test left out of the tree stays a target that nothing builds,
    # so that the folders' settings of it still find it.
    set(left_out OFF)
    if(ARG_LABEL STREQUAL "unit" AND NOT VARDO_UNIT_TESTS)
        set(left_out ON)
    endif()
    if(left_out)
        add_executable(${name} EXCLUDE_FROM_ALL ${ARG_SOURCES})
    else()
        add_executable(${name} ${ARG_SOURCES})
    endif()
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    target_compile_options(${name} PRIVATE ${VARDO_TEST_OPTIONS})
    # Each test program of the sanitizer build carries the instrumented
    # libraries it links, whose checks keep tables of pointers; as a
    # position-independent executable every one of those pointers is a
    # dynamic relocation, a third of the file, and the hundreds of programs
    # would take many gigabytes of the machine's disk. Linked at a fixed
    # address they need none.
    if(VARDO_SANITIZE)
        target_link_options(${name} PRIVATE -no-pie)
    endif()
    vardo_precompiled_headers(${name} code_tests ${ARG_LIBS})
    target_compile_definitions(${name} PRIVATE
        VARDO_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
        VARDO_STRUCTURE_TEST_DATA="${PROJECT_SOURCE_DIR}/structure/tests/data"
        VARDO_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
    if(left_out)
        return()
    endif()
    set(workdir ${CMAKE_CURRENT_BINARY_DIR}/${name}.work)
    file(MAKE_DIRECTORY ${workdir})
    if(ARG_OWN_SCREEN)
        add_test(NAME ${name} COMMAND "${PROJECT_SOURCE_DIR}/scripts/tests/own-display" $<TARGET_FILE:${name}>
                 WORKING_DIRECTORY ${workdir})
    else()
        add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${workdir})
    endif()
    set_tests_properties(${name} PROPERTIES LABELS ${ARG_LABEL})
    # The sanitizer stage of CI builds the target vardo_unit_tests: these
    # programs and what they need, nothing else.
    if(ARG_LABEL STREQUAL "unit")
        set_property(GLOBAL APPEND PROPERTY VARDO_UNIT_TEST_PROGRAMS ${name})
    endif()
    if(ARG_LABEL STREQUAL "gui")
        set_tests_properties(${name} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    endif()
endfunction()

# vardo_benchmark(<name> SOURCES ... [LIBS ...]): a Google Benchmark program
# in bench/ of the build folder; never run by the tests.
function(vardo_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    if(NOT VARDO_BENCHMARKS)
        return()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
endfunction()

# vardo_fuzz_driver(<name> SOURCES ... [LIBS ...]): a driver of one group of
# readers for scripts/fuzz-runs, in fuzz/ of the build folder: it reads the
# files it is given through the entry points its program uses at start-up
# and writes what that program would write. Built only with
# -DVARDO_FUZZ_DRIVERS=ON, where the test fuzz_readers_smoke runs a few
# damaged cases of every group through them (the top CMakeLists.txt).
function(vardo_fuzz_driver name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    if(NOT VARDO_FUZZ_DRIVERS)
        return()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    set_property(GLOBAL APPEND PROPERTY VARDO_FUZZ_DRIVER_PROGRAMS ${name})
endfunction()
