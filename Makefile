BUILD ?= build
ASAN_BUILD ?= build-asan
TSAN_BUILD ?= build-tsan
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DWARNINGS_AS_ERRORS=ON
endif

.PHONY: play test test-sanitize test-tsan fuzz build deps bench format format-check lint clean

play: build
	$(BUILD)/app/restore $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON $(CMAKE_FLAGS) >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

# ThreadSanitizer over the code that runs threads: the store and its writer
# thread, the main-thread queue, and every service stand-in test.
TSAN_ENGINE_TESTS ?= FileWrite|KeyValueStore|Prefs|InterruptedWrites|UnreadableFiles|MainThreadQueue
test-tsan: deps
	cmake -S . -B $(TSAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE_THREAD=ON $(CMAKE_FLAGS) >/dev/null
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target engine_tests services_tests
	cd $(TSAN_BUILD) && ctest --output-on-failure -j $(JOBS) -L engine_tests -R '$(TSAN_ENGINE_TESTS)'
	cd $(TSAN_BUILD) && ctest --output-on-failure -j $(JOBS) -L services_tests

# Every fuzz target for FUZZ_SECONDS (30) each; see scripts/run-fuzzers.
fuzz: deps
	JOBS=$(JOBS) scripts/run-fuzzers

build: deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@scripts/install-deps

# Every benchmark program, then the table of the goals in bench/goals.txt.
bench: build
	@scripts/run-benchmarks $(BUILD)

SOURCES = find engine services game app tests bench -name '*.cpp' -o -name '*.hpp'

format:
	$(SOURCES) | xargs clang-format -i

format-check: deps
	$(SOURCES) | xargs clang-format --dry-run --Werror

# clang-tidy over the C++ files changed since main (committed or not).
LINT_BASE ?= main
lint: build
	@files=$$( (git diff --name-only $$(git merge-base HEAD $(LINT_BASE)); git diff --name-only HEAD; \
	            git ls-files --others --exclude-standard) | sort -u | grep -E '\.cpp$$' | while read -r f; do [ -f "$$f" ] && echo "$$f"; done); \
	if [ -z "$$files" ]; then echo "lint: no changed C++ files"; else clang-tidy -p $(BUILD) --quiet $$files; fi

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD) build-fuzz
