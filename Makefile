# Thin wrapper over CMake: `make run` and `make test` do all the set-up.
JOBS ?= $(shell nproc)

.PHONY: run test build build-test build-plain bench deps clean package

deps:
	@scripts/install-deps

build: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

run: build
	@./build/release/tabellon

build-test: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)

test: build-test
	@ctest --preset asan -j $(JOBS)

# What a user or a distribution types: no preset, a Release build, warnings not errors.
build-plain: deps
	@cmake -S . -B build/plain-release -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build/plain-release -j $(JOBS)

bench: build
	@cmake --build --preset release --target benchmarks -j $(JOBS)
	@bench/run

# The Debian package in build/package (scripts/check-package tries it out).
package: deps
	@scripts/install-deps packages-package.txt
	@scripts/build-package -j $(JOBS)

clean:
	rm -rf build
