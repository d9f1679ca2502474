# make run   — set up, build and start the game
# make test  — set up, build and run every test headless
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test clean

all: build

deps:
	@tools/setup-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/quorvel

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR)

# make bench — set up, build and print the benchmark figures (BENCHMARKS.md):
# printed, never judged. Xvfb is needed for start-up,
# memory and idle; libx11-dev for the launcher that hears of window maps.
.PHONY: bench
bench:
	@tools/setup-deps.sh xvfb libx11-dev
	@$(MAKE) --no-print-directory build
	@tools/bench.sh $(BUILD_DIR)
