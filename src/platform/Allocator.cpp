/*
 * Limits glibc's malloc to one arena and trims the heap on request, with no padding kept at its
 * top.
 */
#include "platform/Allocator.h"

#include <malloc.h>

namespace ovra {

void ShareOneAllocatorArena() {
    mallopt(M_ARENA_MAX, 1);
}

void GiveBackFreedMemory() {
    malloc_trim(0);
}

}  // namespace ovra
