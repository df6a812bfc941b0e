# What keeps a clean build short: line tables instead of full debug information, lld, ccache,
# unity builds and one precompiled header a library. Included before any target is made.

# Line tables are enough for every sanitizer report and cost a fifth of full debug information.
option(POS_FULL_DEBUG_INFO "Full debug information (locals) instead of line tables" OFF)
if(CMAKE_BUILD_TYPE STREQUAL "Debug" AND NOT POS_FULL_DEBUG_INFO)
    string(REPLACE "-g" "-g1" CMAKE_CXX_FLAGS_DEBUG "${CMAKE_CXX_FLAGS_DEBUG}")
endif()

# lld links the executables three times faster than GNU ld.
find_program(POS_LLD ld.lld)
if(POS_LLD)
    add_link_options(-fuse-ld=lld)
endif()

# ccache, keyed on paths relative to the source root: ninja runs in the build folder, so a build
# folder at the same depth (build, build-asan) or another checkout hits the same entries. No
# compile command may name a folder (tests get theirs from the environment); the cache lives in
# the user's cache folder, ccache's default.
find_program(POS_CCACHE ccache)
if(POS_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
        CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${POS_CCACHE})
endif()

# Unity builds (sixteen sources a compile: eight cost a fifth more, thirty-two no less) and
# precompiled headers. Off, every file compiles on its own with only what it includes, which is
# the build that shows a missing include.
option(POS_UNITY_PCH "Unity builds and precompiled headers" ON)
set(POS_UNITY_BATCH_SIZE 16 CACHE STRING "Sources a unity compile holds")
if(POS_UNITY_PCH)
    # A precompiled header the compiler rejects would silently cost its whole parse again.
    add_compile_options(-Werror=invalid-pch)
    # GCC sees a source inside its unity file as a header and warns for every coroutine frame that
    # holds a type of the source's anonymous namespace; each type is still in one compile only.
    add_compile_options(-Wno-subobject-linkage)
endif()

# The heavy headers most sources of each library include.
set(POS_PCH_STANDARD <algorithm> <any> <chrono> <functional> <map> <memory> <optional>
    <stdexcept> <string> <type_traits> <typeindex> <utility> <variant> <vector>)
set(POS_PCH_QT_CORE <QByteArray> <QDateTime> <QDebug> <QObject> <QPointer> <QString>
    <QStringList> <QTimer> <QUrl>)
set(POS_PCH_CORE ${POS_PCH_STANDARD} ${POS_PCH_QT_CORE} <QNetworkAccessManager> <QNetworkReply>
    <nlohmann/json.hpp> <qcoro/qcorotask.h>)
set(POS_PCH_UI ${POS_PCH_CORE} <QBoxLayout> <QColor> <QFont> <QFrame> <QIcon> <QLabel>
    <QMouseEvent> <QPainter> <QPushButton> <QWidget>)
set(POS_PCH_TEST_CORE ${POS_PCH_CORE} <QEventLoop> <QHostAddress> <QProcess> <QSignalSpy>
    <QTcpServer> <QTemporaryDir> <QTest>)
set(POS_PCH_TEST_UI ${POS_PCH_UI} <QApplication> <QEventLoop> <QHostAddress> <QProcess>
    <QSignalSpy> <QTcpServer> <QTemporaryDir> <QTest>)
set(POS_PCH_TOOLS ${POS_PCH_STANDARD} ${POS_PCH_QT_CORE} <QHostAddress> <QTcpServer> <QTcpSocket>
    <nlohmann/json.hpp>)

# The unity files name each source by its path under the source root, found through that root
# as the target's last include folder. (CMake's own unity builds write absolute paths, which would
# put the checkout's folder into every compile and into __FILE__, so that no other checkout could
# reuse the cache.)
function(pos_unity_build target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(cpp_files)
    foreach(source IN LISTS sources)
        if(source MATCHES "\\.cpp$")
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} OUTPUT_VARIABLE source)
            list(APPEND cpp_files ${source})
        endif()
    endforeach()
    list(LENGTH cpp_files count)
    if(count LESS 2)
        return()
    endif()
    set(unity_files)
    set(content "")
    set(index 0)
    foreach(source IN LISTS cpp_files)
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE relative)
        string(APPEND content "#include \"${relative}\"\n")
        math(EXPR index "${index} + 1")
        math(EXPR in_batch "${index} % ${POS_UNITY_BATCH_SIZE}")
        if(in_batch EQUAL 0 OR index EQUAL count)
            list(LENGTH unity_files batch)
            set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity/unity_${batch}.cpp)
            file(CONFIGURE OUTPUT ${file} CONTENT "${content}" @ONLY)
            list(APPEND unity_files ${file})
            set(content "")
        endif()
    endforeach()
    # The sources stay in the target for moc, which reads them for their Q_OBJECT classes.
    set_source_files_properties(${cpp_files} PROPERTIES HEADER_FILE_ONLY ON)
    target_sources(${target} PRIVATE ${unity_files})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
endfunction()

# Unity files and the precompiled header of a target: its own (HEADERS, the heavy headers its
# sources include) or another target's (REUSE_FROM, whose compile options, definitions and Qt
# modules must match, or the compiler rejects the header).
function(pos_fast_build target)
    cmake_parse_arguments(arg "" "REUSE_FROM" "HEADERS" ${ARGN})
    if(NOT POS_UNITY_PCH)
        return()
    endif()
    pos_unity_build(${target})
    if(arg_REUSE_FROM)
        target_precompile_headers(${target} REUSE_FROM ${arg_REUSE_FROM})
    else()
        target_precompile_headers(${target} PRIVATE ${arg_HEADERS})
    endif()
endfunction()
