# Builds the DLL on Linux, for the ABI that RoZoduri's decorated names belong to.
# MinGW decorates differently, and older LLD releases write an ordinal base of 0.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_COMPILER_TARGET x86_64-pc-windows-msvc)
set(CMAKE_RC_COMPILER llvm-rc-19)
set(CMAKE_DLLTOOL llvm-dlltool-19)

# There are no platform libraries here: none to link by default, and none for a trial program.
set(CMAKE_CXX_STANDARD_LIBRARIES "" CACHE STRING "")
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
