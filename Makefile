# Stackshot: every target does its own set-up on a fresh Debian 12 machine.
JOBS ?= $(shell nproc)
BUILD := build
ASAN_BUILD := build-asan
RELEASE_BUILD := build-release
FUZZ_BUILD := build-fuzz
# Seconds of fuzzing in all, shared by the targets of tests/fuzz.
FUZZ_SECONDS ?= 180
# Runs of each kind in the longer kill test that make fuzz runs after fuzzing.
KILL_RUNS ?= 60
CMAKE_FLAGS ?=
# One compiler cache for every clone on this machine: paths below the clone are
# hashed relative to it, so a fresh clone (as CI makes) reuses earlier builds.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1

.PHONY: all setup build play test test-plain test-sanitized replays bench soak screenshots fuzz clean \
        content-fields setup-web web web-tests serve test-web test-wasm test-browser bench-web format format-check

all: build

setup:
	@scripts/setup.sh window

$(BUILD)/build.ninja: | setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

build: setup $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS)

# A window where there is a display, a headless autoplay run where there is none.
play: build
	@scripts/play.sh

test: test-plain test-sanitized test-web

# The builds make test runs treat warnings as errors; make build and make play
# keep whatever the build folder was configured with (lenient by default).
WERROR := -DSTACKSHOT_WERROR=ON

test-plain: setup $(BUILD)/build.ninja format-check
	@cmake -S . -B $(BUILD) $(WERROR) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)
	@$(BUILD)/stackshot validate --content content
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitized: setup
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSTACKSHOT_SANITIZE=ON -DSTACKSHOT_BENCH=OFF $(WERROR) >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# content/README.md's field lists, rewritten from the loaders' rule tables
# (a test fails while they differ).
content-fields: build
	@scripts/content-fields.sh $(BUILD)/stackshot content/README.md

# Lays the C++ sources out by .clang-format; format-check lists the files that
# differ from it and fails when there is one, changing nothing.
format:
	@scripts/setup.sh format
	@scripts/format.sh

format-check:
	@scripts/setup.sh format
	@scripts/format.sh --check

# The golden replays of tests/replays/, recorded anew on purpose after a change
# that is meant to alter a level's outcome (the suite shows what changed).
replays: build
	@scripts/record-replays.sh $(BUILD)/stackshot

# docs/screenshots/: the main menu, mid-run, the finish and the success panel,
# and the main menu at 1080x2400 and 768x1024.
screenshots: build
	@scripts/screenshots.sh

# Every benchmark in bench/, built in release mode, with its figures, the
# autoplay's wall time over 100 levels, and the frame time of a level of the real
# game under the renderer; then the table of the performance goals, each with its
# spread (scripts/bench.sh; the raw output is kept in build-release/bench.log).
FRAMEBENCH_ARGS ?= --level 10
FRAMEBENCH_RUNS ?= 3
AUTOPLAY_RUNS ?= 3
bench: setup
	@cmake -S . -B $(RELEASE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DSTACKSHOT_BENCH=ON >/dev/null
	@cmake --build $(RELEASE_BUILD) -j $(JOBS) --target reference_frame store_calls stackshot stackshot_framebench \
	    $$(cd bench && ls *_bench.cpp | sed 's/\.cpp$$//')
	@FRAMEBENCH_ARGS="$(FRAMEBENCH_ARGS)" FRAMEBENCH_RUNS=$(FRAMEBENCH_RUNS) AUTOPLAY_RUNS=$(AUTOPLAY_RUNS) \
	    scripts/bench.sh $(RELEASE_BUILD)

# The soak: 500 autoplay levels in one process, with the wall time and resident
# memory at levels 50, 250 and 500; it fails when memory grows by more than 2 MB
# from level 50 to level 500. Minutes long, so not part of `make test`.
soak: build
	@scripts/soak.sh $(BUILD)/stackshot

# The libFuzzer targets (content loader, script parser, preference file) for
# FUZZ_SECONDS in all, failing on any crash; then the kill test, KILL_RUNS long.
fuzz: build
	@scripts/setup.sh fuzz
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTACKSHOT_FUZZ=ON -DSTACKSHOT_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_content fuzz_script fuzz_prefs
	@tests/fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)
	@echo "== kill test, $(KILL_RUNS) runs of each kind"
	@STACKSHOT_KILL_RUNS=$(KILL_RUNS) $(BUILD)/stackshot_tests --gtest_filter='KillTest.*' --gtest_brief=1

# ---- the browser build ----
# The wasm objects build once in $(WASM_BUILD); the page and the unit suite link
# from the same libraries. build-web/ is the site: put it on any static host.
WASM_BUILD := build-wasm
WEB_SITE := build-web
WEB_PORT ?= 8615
# Debian's emscripten runs offline with its own node modules.
WEB_ENV := NODE_PATH=/usr/share/nodejs EM_FROZEN_CACHE=1

setup-web:
	@scripts/setup.sh web

$(WASM_BUILD)/build.ninja: | setup-web
	@$(WEB_ENV) emcmake cmake -S . -B $(WASM_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null

web: setup-web $(WASM_BUILD)/build.ninja
	@$(WEB_ENV) emcmake cmake -S . -B $(WASM_BUILD) $(WERROR) >/dev/null
	@$(WEB_ENV) cmake --build $(WASM_BUILD) -j $(JOBS) --target web_site

web-tests: setup-web $(WASM_BUILD)/build.ninja
	@$(WEB_ENV) emcmake cmake -S . -B $(WASM_BUILD) $(WERROR) >/dev/null
	@$(WEB_ENV) cmake --build $(WASM_BUILD) -j $(JOBS) --target stackshot_tests

# Serves build-web/ on 127.0.0.1:$(WEB_PORT) until interrupted.
serve: web
	@node web/serve.mjs --root $(WEB_SITE) --port $(WEB_PORT)

test-web: test-wasm test-browser

# The unit suite compiled to wasm, run under node.
test-wasm: web-tests
	@node tests/web/run-wasm-suite.mjs $(WASM_BUILD)/stackshot_tests.js

# The page in Debian's chromium with touch; screenshots in build-web/test-output/.
test-browser: web
	@node tests/web/browser-test.mjs --site $(WEB_SITE)

# Frames per second of the page in headless chromium (software GPU) at 720x1280
# on the tenth level, as the page measures them.
bench-web: build web
	@node bench/web/fps.mjs --site $(WEB_SITE)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(RELEASE_BUILD) $(FUZZ_BUILD) $(WASM_BUILD) $(WEB_SITE)
