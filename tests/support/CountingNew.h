#pragma once
// Replaces the global operator new with one that counts every allocation in
// g_nAllocations, for tests that check a path allocates nothing. Include it
// from exactly one file of an executable: the replacement is defined here,
// and a second file including it would define it twice. Such a test is an
// executable of its own, as the count sees every allocation in the process.
#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long> g_nAllocations{0};

void* operator new(std::size_t n) {
  ++g_nAllocations;
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
