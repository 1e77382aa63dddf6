# The two everyday commands: `make run` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: run test bench asan deps configure build clean

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake --preset default >/dev/null

build: configure
	@cmake --build --preset default -j $(JOBS)

run: build
	./build/default/zoo

test: build
	ctest --preset default -j $(JOBS)

bench: build
	./build/default/zoo_bench --benchmark_min_time=0.05

asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

clean:
	rm -rf build
