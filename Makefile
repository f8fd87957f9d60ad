# Thin wrapper over CMake: `make run` and `make test` do all the set-up.
JOBS ?= $(shell nproc)

.PHONY: run test build deps-test build-test build-plain bench deps clean package

deps:
	@scripts/install-deps

# The tests and benchmarks are left out of the release build: `make run` builds the program only.
build: deps
	@cmake --preset release -DTABELLON_TESTS=OFF >/dev/null
	@cmake --build --preset release -j $(JOBS)

run: build
	@./build/release/tabellon

deps-test:
	@scripts/install-deps packages.txt packages-test.txt

build-test: deps-test
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)

test: build-test
	@ctest --preset asan -j $(JOBS)

# What a user or a distribution types: no preset, a Release build, warnings not errors.
build-plain: deps
	@cmake -S . -B build/plain-release -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build/plain-release -j $(JOBS)

bench: deps-test
	@cmake --preset release -DTABELLON_TESTS=ON >/dev/null
	@cmake --build --preset release --target benchmarks -j $(JOBS)
	@bench/run

# The Debian package in build/package (scripts/check-package tries it out).
package: deps
	@scripts/install-deps packages-package.txt
	@scripts/build-package -j $(JOBS)

clean:
	rm -rf build
