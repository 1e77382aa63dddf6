# The two everyday commands: `make run` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: run test bench asan fuzz deps configure build clean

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

# Each fuzz target runs for FUZZ_SECONDS; new inputs collect in build/fuzz/corpus, crashes in build/fuzz/artifacts.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := save_loader settings_reader translation_reader

fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@for target in $(FUZZ_TARGETS); do \
	  mkdir -p build/fuzz/corpus/$$target build/fuzz/artifacts/$$target && \
	  echo "fuzz: $$target for $(FUZZ_SECONDS) s" && \
	  ./build/fuzz/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=build/fuzz/artifacts/$$target/ build/fuzz/corpus/$$target fuzz/corpus/$$target \
	    || exit 1; \
	done

clean:
	rm -rf build
