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

# Unity builds (about eight sources a compile) and precompiled headers. Off, every file compiles
# on its own with only what it includes, which is the build that shows a missing include.
option(POS_UNITY_PCH "Unity builds and precompiled headers" ON)
if(POS_UNITY_PCH)
    set(CMAKE_UNITY_BUILD ON)
    set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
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

function(pos_precompiled_header target)
    if(POS_UNITY_PCH)
        target_precompile_headers(${target} PRIVATE ${ARGN})
    endif()
endfunction()

# The compile options, definitions and Qt modules of `target` must match those of `from`, or the
# compiler rejects the header.
function(pos_reuse_precompiled_header target from)
    if(POS_UNITY_PCH)
        target_precompile_headers(${target} REUSE_FROM ${from})
    endif()
endfunction()
