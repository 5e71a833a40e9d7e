# link_imports(<target> <definition file> <DLL name>)
#
# Lets the target call the listed functions of a DLL for which we have no import library.
function(link_imports target definition dll)
    cmake_path(ABSOLUTE_PATH definition)
    cmake_path(GET definition STEM name)
    set(library "${CMAKE_CURRENT_BINARY_DIR}/imports/$<CONFIG>/${name}.lib")

    if(CMAKE_DLLTOOL)
        set(command "${CMAKE_DLLTOOL}" -m i386:x86-64 -d "${definition}" -D "${dll}" -l "${library}")
    else()
        set(command "${CMAKE_AR}" /machine:x64 "/def:${definition}" "/name:${dll}" "/out:${library}")
    endif()
    add_custom_command(OUTPUT "${library}" COMMAND ${command} DEPENDS "${definition}" VERBATIM)

    target_sources(${target} PRIVATE "${library}")
    target_link_libraries(${target} PRIVATE "${library}")
endfunction()
