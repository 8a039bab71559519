// Replaces the global operator new with a counting one. Kept in its own file so
// that no call site sees the replacement inline.
#include "allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
std::atomic<bool> refusing{false};
}

void* operator new(std::size_t size)
{
    ++allocations;
    if (refusing.load()) throw std::bad_alloc();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    ++allocations;
    if (refusing.load()) return nullptr;
    return std::malloc(size ? size : 1);
}
// Every form of new and delete that can meet comes from here, so memory from one
// is never handed to another (the sanitizers check that they match).
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

long lumira::test::allocations_so_far() { return allocations.load(); }
void lumira::test::refuse_allocations(bool refuse) { refusing.store(refuse); }
