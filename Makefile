# The two commands a new machine needs: `make play` and `make test`.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILD := build
SANITIZE_BUILD := build-sanitize
BENCH_BUILD := build-bench
# The web page: emscripten builds in WASM_BUILD, the page's files go to WEB.
WASM_BUILD := build-wasm
WEB := build-web
WEB_PORT ?= 8080
# Debian's emscripten finds its node modules there when node is not Debian's.
EMSCRIPTEN_ENV := NODE_PATH=/usr/share/nodejs

.PHONY: play test build deps test-deps bench-deps web-deps golden bench package web web-build serve clean

play: build
	./$(BUILD)/zarn-trivia

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

test: test-deps build
	@if command -v emcc >/dev/null; then $(MAKE) --no-print-directory web-build; fi
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DZARN_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS)

# Rewrites the golden screen transcripts from the current program.
golden: build
	ZARN_UPDATE_GOLDEN=1 ./$(BUILD)/zarn_tests --gtest_filter='Golden*'

# A Debian package of the program, in $(BUILD)/.
package: build
	cd $(BUILD) && cpack -G DEB

# Measures the program's cost while it waits, in tmux, beside a naive
# baseline built in the same run; prints the table (see README.md).
bench: bench-deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARN_BENCH=ON -DZARN_TESTS=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target zarn-trivia zarn-trivia-naive zarn_bench
	bench/run $(BENCH_BUILD)

# The game as a web page in $(WEB): index.html, zarn-trivia.js and
# zarn-trivia.wasm, all a web server needs.
web: web-deps web-build

# The web build runs the font tool of the native build.
web-build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS) --target zarn_font_header
	$(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(WASM_BUILD) -DCMAKE_BUILD_TYPE=MinSizeRel \
	  -DZARN_TESTS=OFF -DZARN_WEB_OUTPUT=$(abspath $(WEB)) \
	  -DZARN_FONT_HEADER_TOOL=$(abspath $(BUILD))/platform/pixels/zarn_font_header
	$(EMSCRIPTEN_ENV) cmake --build $(WASM_BUILD) -j $(JOBS) --target zarn-trivia-web

# Serves the page on this machine only.
serve: web
	@echo "Serving the game at http://127.0.0.1:$(WEB_PORT)/ (Ctrl-C stops)"
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB)

deps:
	@scripts/install-deps

test-deps:
	@scripts/install-deps test

bench-deps:
	@scripts/install-deps bench

web-deps:
	@scripts/install-deps web

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(BENCH_BUILD) $(WASM_BUILD) $(WEB)
