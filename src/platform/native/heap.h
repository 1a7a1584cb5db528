#pragma once

namespace platform {

/// Call once, early. Rasters come and go by the megabyte, and touching memory that the system has only just handed
/// out can cost more than painting on it. So the heap keeps what it has been given, and asks for it in huge pages.
void prepareHeap();

}  // namespace platform
