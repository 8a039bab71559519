# Front door for the usual tasks; every target installs missing Debian packages first.
.PHONY: deps build run linespec test test-asan fuzz bench install uninstall clean

FUZZ_SECONDS ?= 30
PREFIX ?= $(HOME)/.local

deps:
	@scripts/install-deps

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default

run: build
	@build/default/bin/planespec

linespec: build
	@build/default/bin/linespec

test: build
	@ctest --preset default

test-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	@ctest --preset asan

fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz
	@scripts/check-fuzz-runner
	@scripts/run-fuzzers $(FUZZ_SECONDS)

bench: build
	@scripts/run-benchmarks

# The programs, their library, samples, desktop entries, icons and man pages.
install: build
	@scripts/install-lumira "$(PREFIX)" build/default

uninstall:
	@scripts/uninstall-lumira "$(PREFIX)" build/default

clean:
	rm -rf build
