#pragma once

// The C library's allocator, which an app that runs all day must ask to give freed memory back.
namespace ovra {

/// The background jobs run on up to one thread a core, and the allocator would give each of them an arena of its own,
/// which keeps what they freed apart from the rest and out of reach of a trim. With one arena for all threads, each
/// still has a cache of its own for small blocks, so the jobs seldom wait for one another. Call it before any thread
/// starts: a thread that has already made an arena keeps it, and later threads are handed out among the arenas made.
void ShareOneAllocatorArena();

/// Hands the freed pages of the heap back to the system.
void GiveBackFreedMemory();

}  // namespace ovra
