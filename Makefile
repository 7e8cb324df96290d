# Thin wrapper over CMake. Each entry point first installs the Debian packages that are missing.
BUILD     ?= build
WORKSPACE ?= $(CURDIR)/workspace
JOBS      ?= $(shell nproc)
# CI builds set WERROR=ON so that a new warning fails the build.
WERROR    ?= OFF
# Seconds each fuzz target runs for in `make fuzz`.
FUZZ_SECONDS ?= 60

.PHONY: all deps configure build run test bench fuzz clean

all: build

deps:
	@scripts/install-deps.sh

# Ninja and ccache are used when installed; a build folder keeps the generator it was made with.
configure: deps
	@generator=""; \
	if [ ! -f $(BUILD)/CMakeCache.txt ] && command -v ninja >/dev/null; then generator="-G Ninja"; fi; \
	launcher=""; \
	if command -v ccache >/dev/null; then launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"; fi; \
	cmake -S . -B $(BUILD) $$generator $$launcher -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBREVANTO_WERROR=$(WERROR) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/src/sample/brevanto-sample "$(WORKSPACE)"
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display found: start 'make run' from a desktop session, or without one run:"; \
	  echo "  xvfb-run -s '-screen 0 1280x1024x24' make run"; \
	  exit 1; \
	fi
	@cd "$(WORKSPACE)" && "$(CURDIR)/$(BUILD)/brevanto"

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do if [ -f "$$b" ] && [ -x "$$b" ]; then "$$b" || exit 1; fi; done

# The fuzz targets need clang and its sanitizer runtimes, which only this entry point installs;
# they are built apart, in build-fuzz.
fuzz:
	@scripts/install-deps.sh fuzz
	@FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$(JOBS) scripts/fuzz.sh

clean:
	@rm -rf $(BUILD) build-fuzz
