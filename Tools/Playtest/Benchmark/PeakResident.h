#pragma once

namespace Playtest {

/// The most memory that this process has held resident at once so far (VmHWM), in kB; 0 where the system does not
/// tell. It counts the mapped libraries and the driver's buffers as much as the heap.
long PeakResidentKb();

} // namespace Playtest
