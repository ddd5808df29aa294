/*
 * Scans /proc/self/status for the VmHWM line and reads the number after its colon, where stol
 * skips the blanks and stops at the unit.
 */
#include "Tools/Playtest/Benchmark/PeakResident.h"

#include <fstream>
#include <string>

namespace Playtest {

long PeakResidentKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stol(line.substr(line.find(':') + 1));
    }
    return 0;
}

} // namespace Playtest
