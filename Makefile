# A thin front for three CMake builds:
#   build/library     the DLL, release and debug, staged in dist/
#   build/callers     dev/ for Windows against dist/, run under Wine
#   build/sanitizers  dev/ and the library's source for this machine, under the sanitizers

.PHONY: example dist test bench lint format clean packages
.NOTPARALLEL:

CTEST := ctest --output-on-failure --no-tests=error --timeout 300
SOURCES = $(shell find include src runtime example dev -name '*.[ch]' -o -name '*.cpp') \
          runtime/include/cstring runtime/include/new

# The callers' optimised configuration. It is not Release so that the tests also show the package
# giving such a build the release DLL.
OPTIMISED := RelWithDebInfo

example: configure-callers
	cmake --build build/callers --config $(OPTIMISED) --target run-example

dist: configure-library
	cmake --build build/library --config Release
	cmake --build build/library --config Debug
	cmake --install build/library --config Release --prefix dist
	cmake --install build/library --config Debug --prefix dist

test: configure-callers configure-sanitizers
	cmake --build build/callers --config $(OPTIMISED)
	cmake --build build/callers --config Debug
	cmake --build build/sanitizers
	$(CTEST) --test-dir build/callers --build-config $(OPTIMISED)
	$(CTEST) --test-dir build/callers --build-config Debug
	$(CTEST) --test-dir build/sanitizers

bench: configure-callers
	cmake --build build/callers --config $(OPTIMISED) --target run-bench

lint: configure-library configure-callers configure-sanitizers
	clang-format-19 --dry-run --Werror $(SOURCES)
	run-clang-tidy-19 -quiet -p build/library '\.cpp$$'
	run-clang-tidy-19 -quiet -p build/callers '^(?!.*BehaviourTest)' # slow, and the next has it
	run-clang-tidy-19 -quiet -p build/sanitizers

format: packages
	clang-format-19 -i $(SOURCES)

clean:
	rm -rf build dist

packages:
	@tools/install-packages

.PHONY: configure-library configure-callers configure-sanitizers

configure-library: packages
	cmake -S . -B build/library --toolchain "$(CURDIR)/cmake/toolchain-library.cmake" \
	    -G 'Ninja Multi-Config' -DCMAKE_CONFIGURATION_TYPES='Release;Debug'

configure-callers: dist
	cmake -S dev -B build/callers --toolchain "$(CURDIR)/cmake/toolchain-callers.cmake" \
	    -G 'Ninja Multi-Config' -DCMAKE_CONFIGURATION_TYPES='$(OPTIMISED);Debug'

configure-sanitizers: packages
	cmake -S dev -B build/sanitizers --toolchain "$(CURDIR)/cmake/toolchain-sanitizers.cmake" \
	    -G Ninja -DCMAKE_BUILD_TYPE=Debug
