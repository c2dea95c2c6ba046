# Language level, warnings and build speed, the same for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough -Werror)
# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wno-missing-field-initializers)

if(OVRA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    # Qt compares two empty lists with memcmp on a null pointer.
    add_compile_options(-fno-sanitize=nonnull-attribute)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

# lld links about as quickly as mold; mold 1.10 can start the range that turns read-only after relocation one byte
# before its page, and the loader then refuses to start the program.
find_program(OVRA_LLD ld.lld)
if(OVRA_LLD)
    add_link_options(-fuse-ld=lld)
    # Each file's start-up code, and the compiler's cold code, kept together rather than spread through the program:
    # the start would otherwise read in a page of the program for the start-up code of every file.
    add_link_options(-Wl,-z,keep-text-section-prefix)
endif()

find_program(OVRA_CCACHE ccache)
if(OVRA_CCACHE)
    # Relative paths let checkouts in different folders share one cache. A header changed while a file that includes
    # it compiles must keep that result out of the cache, or a later build with the new header would be handed an
    # object made from the old one: so the header's times are not taken lightly.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${OVRA_CCACHE})
endif()

# A target that only holds a precompiled header, for others to use through REUSE_FROM.
function(ovra_add_precompiled_header name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINKS")
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

set(OVRA_COMMON_HEADERS
    <algorithm> <chrono> <functional> <map> <memory> <optional> <ranges> <span> <vector> <nlohmann/json.hpp>
    <QColor> <QDateTime> <QDir> <QHash> <QImage> <QObject> <QPointer> <QSet> <QStringList> <QTimer> <QUrl> <QVariant>)

ovra_add_precompiled_header(ovra_core_pch HEADERS ${OVRA_COMMON_HEADERS} LINKS Qt6::Gui Qt6::Network)
ovra_add_precompiled_header(ovra_quick_pch
    HEADERS ${OVRA_COMMON_HEADERS} <QAbstractListModel> <QQmlEngine> <QQuickItem> <QQuickWindow> LINKS Qt6::Quick)
