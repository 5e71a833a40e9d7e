# link_imports(<target> <definition file> <DLL name>)
#
# Lets the target call the listed functions of a DLL for which we have no import library.
function(link_imports target definition dll)
    cmake_path(GET definition STEM name)
    set(stem "${CMAKE_CURRENT_BINARY_DIR}/imports/$<CONFIG>/${name}")

    # The DLL's name goes into a copy of the list: not every librarian heeds it as an option.
    file(READ "${definition}" exports)
    file(GENERATE OUTPUT "${stem}.def" CONTENT "LIBRARY \"${dll}\"\n${exports}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${definition}")

    if(CMAKE_DLLTOOL)
        set(command "${CMAKE_DLLTOOL}" -m i386:x86-64 -d "${stem}.def" -l "${stem}.lib")
    else()
        set(command "${CMAKE_AR}" /machine:x64 "/def:${stem}.def" "/out:${stem}.lib")
    endif()
    add_custom_command(OUTPUT "${stem}.lib" COMMAND ${command} DEPENDS "${stem}.def" VERBATIM)

    target_sources(${target} PRIVATE "${stem}.lib")
    target_link_libraries(${target} PRIVATE "${stem}.lib")
endfunction()
