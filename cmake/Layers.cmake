# qv_layer(<folder> [USES <folder>...] [LINKS <target>...] [APART <subfolder>...])
#
# Makes the static library qv_<folder> of every source below <folder>, except those below its APART subfolders, which
# are built on their own. Headers are included as "<folder>/name.h".
# A layer's include path shows only its own folder and the layers it USES, so including any other fails the build.
function(qv_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "USES;LINKS;APART")
    set(target qv_${folder})

    set(view ${PROJECT_BINARY_DIR}/layers/${folder})
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    foreach(apart IN LISTS layer_APART)
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/${apart}/")
    endforeach()
    if(sources)
        add_library(${target} STATIC ${sources})
        set(scope PUBLIC)
    else()
        add_library(${target} INTERFACE)
        set(scope INTERFACE)
    endif()

    list(TRANSFORM layer_USES PREPEND qv_)
    target_include_directories(${target} ${scope} ${view})
    target_link_libraries(${target} ${scope} ${layer_USES} ${layer_LINKS})
endfunction()

# qv_module(<folder>)
#
# Makes libquovant_<folder>.so of a layer, for the library to load on demand. Tests link the layer itself.
function(qv_module folder)
    add_library(quovant_${folder} MODULE $<TARGET_OBJECTS:qv_${folder}>)
    target_link_libraries(quovant_${folder} PRIVATE qv_${folder})
    target_link_options(quovant_${folder} PRIVATE LINKER:--exclude-libs,ALL)
    install(TARGETS quovant_${folder} LIBRARY DESTINATION lib)
endfunction()
