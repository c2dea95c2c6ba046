# ovra_add_layer(<name> [QML <uri>] [EXCLUDE <regex>] LINKS <targets>...)
#
# Makes the static library ovra_<name> from every source below the current folder. With QML it is also that QML module.
function(ovra_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "QML;EXCLUDE" "LINKS")
    set(target ovra_${name})

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp *.h)
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()

    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    # moc does not notice a new header by itself.
    if(NOT "${sources}" STREQUAL "${OVRA_SOURCES_OF_${name}}")
        set(OVRA_SOURCES_OF_${name} "${sources}" CACHE INTERNAL "")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${arg_LINKS})

    if(arg_QML)
        _ovra_add_qml_module(${target} ${arg_QML} "${sources}" "${arg_LINKS}")
        target_precompile_headers(${target} REUSE_FROM ovra_quick_pch)
    else()
        # The QML modules above describe the types of this layer that their properties name, for the QML linter.
        qt_extract_metatypes(${target})
        # A build folder made before this runs moc again, now with the descriptions.
        if(NOT OVRA_METATYPES_OF_${name})
            set(OVRA_METATYPES_OF_${name} ON CACHE INTERNAL "")
            file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
        endif()
        target_precompile_headers(${target} REUSE_FROM ovra_core_pch)
    endif()
endfunction()

function(_ovra_add_qml_module target uri sources links)
    file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
    foreach(qml_file IN LISTS qml_files)
        file(STRINGS ${qml_file} is_singleton REGEX "^pragma Singleton")
        if(is_singleton)
            set_source_files_properties(${qml_file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    # The generated type registration includes headers by their bare names.
    list(TRANSFORM sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    list(TRANSFORM sources REPLACE "/[^/]*$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    string(REPLACE "." "_" symbol ${uri})
    string(TOLOWER ${target} registration)
    list(TRANSFORM folders PREPEND -I)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${registration}_qmltyperegistrations.cpp
        PROPERTIES COMPILE_OPTIONS "${folders}")

    if(NOT OVRA_COMPILE_QML)
        set(cachegen NO_CACHEGEN)
    endif()
    # Qt 6.4 turns some sound QML into wrong C++, so a release runs the same byte code as the tests.
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    string(REPLACE "." "/" module_path ${uri})
    # The modules of the layers below, so that tools find the types that this one's properties name.
    set(dependencies QtQuick)
    foreach(link IN LISTS links)
        if(TARGET ${link})
            get_target_property(below ${link} OVRA_QML_URI)
            if(below)
                list(APPEND dependencies ${below})
            endif()
        endif()
    endforeach()
    set_target_properties(${target} PROPERTIES OVRA_QML_URI ${uri})
    target_link_libraries(${target} PUBLIC Qt6::Quick)
    qt_add_qml_module(${target}
        URI ${uri} VERSION 1.0 RESOURCE_PREFIX / NO_PLUGIN NO_LINT ${cachegen}
        OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/${module_path}
        DEPENDENCIES ${dependencies}
        QML_FILES ${qml_files})

    # Nothing refers to the type registration, so the linker has to be told to keep it.
    string(LENGTH qml_register_types_${symbol} length)
    target_link_options(${target} INTERFACE -Wl,--undefined=_Z${length}qml_register_types_${symbol}v)
endfunction()

# ovra_embed_content(<target> <folder>...)
#
# Compiles the files of content/<folder> into the target, where they are read as ":/content/<folder>/...".
function(ovra_embed_content target)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/${folder}/*)
        list(FILTER files EXCLUDE REGEX "\\.md$")
        qt_add_resources(${target} content_${folder} PREFIX / BASE ${PROJECT_SOURCE_DIR} FILES ${files})
    endforeach()
endfunction()
