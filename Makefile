# The two commands of the README. Both install what is missing first.
.PHONY: play test soak setup build release sanitize bench format clean

JOBS ?= $(shell nproc)

play: release
	./build/release/aisle

test: build sanitize
	ctest --preset debug -j $(JOBS) -LE soak
	ctest --preset sanitize -j $(JOBS) -LE soak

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

# Frame cost of the store, headless.
bench: release
	./build/release/bench/aisle_bench

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build
