# make run   — set up, build and start the game
# make test  — set up, build and run every test headless, then build the
#              whole suite again with AddressSanitizer and UndefinedBehavior-
#              Sanitizer and run it once more
# make soak  — a long soak of random input on the real window
#              (SOAK_EVENTS inputs, SOAK_SEED a number or "random")
# make install — build the game and install it under PREFIX (/usr/local);
#              DESTDIR=folder stages the whole tree inside that folder
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
JOBS ?= $(shell nproc)
SOAK_EVENTS ?= 100000
SOAK_SEED ?= random
PREFIX ?= /usr/local

# The sanitizers stop at the first finding; LeakSanitizer knows the one leak
# that is not ours.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp

.PHONY: all deps configure build run install test sanitize-build soak clean

all: build

deps:
	@tools/setup-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# The game alone: the tests, tools and benchmarks wait for make test.
run: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target quorvel
	$(BUILD_DIR)/quorvel

# Only the game is built: the icons are drawn on its way.
install: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target quorvel
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

# Only the test suite is built with the sanitizers, lightly optimised so that
# it builds quickly and its reports name the lines.
sanitize-build: deps
	@cmake -S . -B $(SANITIZE_DIR) -G Ninja -DQUORVEL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
		-DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS) --target quorvel_tests

# Both runs always run, each ending with ctest's summary; either failing
# fails the target.
test: build
	@status=0; \
	echo "== tests"; \
	(cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)) || status=1; \
	echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"; \
	$(MAKE) --no-print-directory sanitize-build || exit 1; \
	(cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)) || status=1; \
	exit $$status

soak: build
	QT_QPA_PLATFORM=offscreen QUORVEL_SOAK_EVENTS=$(SOAK_EVENTS) QUORVEL_SOAK_SEED=$(SOAK_SEED) \
		$(BUILD_DIR)/quorvel_tests --gtest_filter='Soak.*'

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)

# make bench — set up, build and print the benchmark figures (BENCHMARKS.md):
# printed, never judged. Xvfb is needed for start-up, memory, idle and the
# drag through the X server; libx11-dev for the launcher that hears of window
# maps; libxtst-dev for moving the real pointer in that drag;
# freecell-solver-bin for fc-solve, the solver the hint's search is measured
# beside.
.PHONY: bench
bench:
	@tools/setup-deps.sh xvfb libx11-dev libxtst-dev freecell-solver-bin
	@$(MAKE) --no-print-directory build
	@tools/bench.sh $(BUILD_DIR)
