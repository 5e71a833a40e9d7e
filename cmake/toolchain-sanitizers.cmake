# Builds for this machine under AddressSanitizer and UndefinedBehaviorSanitizer; a finding is fatal.
# The vptr check is off because the stand-in's classes are, on purpose, not derived from ours.
set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_FLAGS_INIT "-fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all")
