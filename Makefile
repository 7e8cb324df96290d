# Thin wrapper over CMake. Each entry point first installs the Debian packages that are missing.
BUILD     ?= build
WORKSPACE ?= $(CURDIR)/workspace
JOBS      ?= $(shell nproc)
# CI builds set WERROR=ON so that a new warning fails the build.
WERROR    ?= OFF

.PHONY: all deps configure build run test bench soak clean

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

# The long random run through the real windows, built with AddressSanitizer and UBSan in a
# build folder of its own. A failure prints the seed that reproduces it.
ASAN_BUILD ?= build-asan
SEED       ?= $(shell date +%s)
EVENTS     ?= 10000
SANITIZE    = -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined

soak: deps
	@generator=""; \
	if [ ! -f $(ASAN_BUILD)/CMakeCache.txt ] && command -v ninja >/dev/null; then generator="-G Ninja"; fi; \
	launcher=""; \
	if command -v ccache >/dev/null; then launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"; fi; \
	cmake -S . -B $(ASAN_BUILD) $$generator $$launcher -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE)" >/dev/null
	@cmake --build $(ASAN_BUILD) --target random_run -j $(JOBS)
	@QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
	  $(ASAN_BUILD)/tests/app/random_run --seed $(SEED) --events $(EVENTS) \
	  || { echo "soak failed: reproduce with make soak SEED=$(SEED) EVENTS=$(EVENTS)"; exit 1; }

clean:
	@rm -rf $(BUILD) $(ASAN_BUILD)
