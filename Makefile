# The two commands a new machine needs: `make play` and `make test`.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILD := build
SANITIZE_BUILD := build-sanitize
BENCH_BUILD := build-bench

.PHONY: play test build deps test-deps bench-deps golden bench package clean

play: build
	./$(BUILD)/zarn-trivia

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

test: test-deps build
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

deps:
	@scripts/install-deps

test-deps:
	@scripts/install-deps test

bench-deps:
	@scripts/install-deps bench

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(BENCH_BUILD)
