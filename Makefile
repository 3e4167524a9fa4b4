# The two commands of the README. Both install what is missing first.
.PHONY: play test soak setup build release sanitize fuzz fuzz-build bench format clean

JOBS ?= $(shell nproc)

play: release
	./build/release/aisle

# After the tests, each fuzz target for a short while: long enough to catch what a change broke in
# a reader, short enough for CI.
FUZZ_TEST_SECONDS ?= 20
FUZZ_SECONDS ?= 180

test: build sanitize fuzz-build
	ctest --preset debug -j $(JOBS) -LE soak
	ctest --preset sanitize -j $(JOBS) -LE soak
	./scripts/fuzz $(FUZZ_TEST_SECONDS)

# Two hours of game time of trade, headless, in the release build.
soak: release
	ctest --preset release -L soak --verbose

setup:
	@./scripts/setup

build: setup
	@cmake --preset debug >/dev/null
	cmake --build --preset debug -j $(JOBS)

release: setup
	@cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

sanitize: setup
	@cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize -j $(JOBS)

# Every fuzz target for minutes each (clang's libFuzzer, in build/fuzz).
fuzz: fuzz-build
	./scripts/fuzz $(FUZZ_SECONDS)

fuzz-build: setup
	@cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)

# Frame cost of the store, headless.
bench: release
	./build/release/bench/aisle_bench

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build
