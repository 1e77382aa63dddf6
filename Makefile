# The two everyday commands: `make run` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: run test bench asan fuzz fuzz-build deps configure build clean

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

# Each fuzz target runs for FUZZ_SECONDS (`make fuzz-save_loader` runs one); new inputs collect in
# build/fuzz/corpus, crashing ones in build/fuzz/artifacts.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := save_loader settings_reader translation_reader
FUZZ_DICT_save_loader := json
FUZZ_DICT_settings_reader := json
FUZZ_DICT_translation_reader := csv

fuzz: $(addprefix fuzz-,$(FUZZ_TARGETS))

fuzz-build: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)

fuzz-%: fuzz-build
	@mkdir -p build/fuzz/corpus/$* build/fuzz/artifacts/$*
	./build/fuzz/fuzz_$* -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 -dict=fuzz/$(FUZZ_DICT_$*).dict \
	  -artifact_prefix=build/fuzz/artifacts/$*/ build/fuzz/corpus/$* fuzz/corpus/$*

clean:
	rm -rf build
