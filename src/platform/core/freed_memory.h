#pragma once

namespace pos {

// Hands the memory the heaps hold free back to the system, whole pages of it wherever they lie,
// once this has not been called for a moment; on the pool, as it takes a while and holds each
// heap while it walks it. A heap keeps what it grew for the records of a long list after they
// are freed, each heap a share of its own, and each reading of a list gives the heaps other
// shares of it: over many reloads every heap kept the most it ever held. Handing it back after
// each list would make the next one, a moment later, fault all its memory in anew. Call on the
// application's thread, after a long list was freed or handed to the pool to be freed, and when
// the screens change.
void handBackFreedMemoryWhenQuiet();

} // namespace pos
