# Thin wrapper over CMake. Each entry point first installs the Debian packages that are missing,
# then builds only the targets it needs.
BUILD     ?= build
WORKSPACE ?= $(CURDIR)/workspace
PREFIX    ?= /usr/local
JOBS      ?= $(shell nproc)
# CI builds set WERROR=ON so that a new warning fails the build.
WERROR    ?= OFF
# Seconds each fuzz target runs for in `make fuzz`.
FUZZ_SECONDS ?= 60

.PHONY: all deps configure build run web test bench soak fuzz install screenshots translations windows windows-test clean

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

# Everything: the editor, the sample generator, the tests and the benchmarks.
build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Only the editor and the sample generator, so the first window appears without waiting for the
# tests and benchmarks.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target brevanto brevanto-sample
	@$(BUILD)/src/sample/brevanto-sample "$(WORKSPACE)"
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display found: start 'make run' from a desktop session, or without one run:"; \
	  echo "  xvfb-run -s '-screen 0 1280x1024x24' make run"; \
	  exit 1; \
	fi
	@$(BUILD)/brevanto "$(WORKSPACE)"

# The sample level as a web page, $(BUILD)/web/sample.html: open it in a browser, or copy it to a
# phone or any web server.
web: configure
	@cmake --build $(BUILD) -j $(JOBS) --target webcore brevanto brevanto-sample
	@$(BUILD)/src/sample/brevanto-sample "$(BUILD)/web/sample-workspace" >/dev/null
	@$(BUILD)/brevanto --export-web "$(BUILD)/web/sample-workspace/levels/sample.tmx" "$(BUILD)/web/sample.html"
	@echo "$(abspath $(BUILD)/web/sample.html)"

# The browser tests' npm packages (puppeteer-core), as the lock file pins them, installed into
# tests/web/node_modules when missing or older than the lock.
WEB_PACKAGES = tests/web/node_modules/.installed
$(WEB_PACKAGES): tests/web/package.json tests/web/package-lock.json | deps
	@npm ci --prefix tests/web --no-audit --no-fund
	@touch $@

test: configure $(WEB_PACKAGES)
	@cmake --build $(BUILD) -j $(JOBS) --target brevanto-tests
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: configure $(WEB_PACKAGES)
	@cmake --build $(BUILD) -j $(JOBS) --target brevanto-benchmarks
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

# The editor, its desktop entry, icon and AppStream metadata under PREFIX (e.g. PREFIX=~/.local).
install: configure
	@cmake --build $(BUILD) -j $(JOBS) --target brevanto
	@cmake --install $(BUILD) --prefix "$(PREFIX)"

# Brings translations/*.ts up to date with the texts in the sources.
translations: configure
	@cmake --build $(BUILD) --target translations

# Rewrites the README's pictures in docs/screenshots (Russian) and docs/screenshots/en (English) from
# the real windows, headless.
screenshots: configure
	@cmake --build $(BUILD) -j $(JOBS) --target brevanto-screenshots
	@QT_QPA_PLATFORM=offscreen:configfile=$(CURDIR)/tests/support/screen1280.json \
	  $(BUILD)/tools/screenshots/brevanto-screenshots "$(CURDIR)/docs/screenshots"
	@QT_QPA_PLATFORM=offscreen:configfile=$(CURDIR)/tests/support/screen1280.json \
	  $(BUILD)/tools/screenshots/brevanto-screenshots --language en "$(CURDIR)/docs/screenshots/en"

# The fuzz targets need clang and its sanitizer runtimes, which only this entry point installs;
# they are built apart, in build-fuzz.
fuzz:
	@scripts/install-deps.sh fuzz
	@FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$(JOBS) scripts/fuzz.sh

# The Windows package, cross-built with MinGW-w64: Qt, zlib and libpng are built once from Debian's
# source packages into ~/.cache/brevanto (half an hour of two idle cores the first time), then the
# editor in build-win; the result is dist/brevanto-<version>-windows-x64.zip.
windows: deps
	@JOBS=$(JOBS) scripts/windows/package.sh

# The Windows test programs under Wine, headless, then the package's programs under Wine.
windows-test: windows
	@JOBS=$(JOBS) scripts/windows/test.sh

clean:
	@rm -rf $(BUILD) $(ASAN_BUILD) build-fuzz
