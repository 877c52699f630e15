#pragma once

namespace evenmarch::bench {

// "--start-probe=program" starts as the program does, with the sample race, and
// "--start-probe=empty" shows an empty window; either quits as soon as its window is first painted.
inline constexpr const char* kStartProbeOption = "--start-probe=";

int RunStartProbe(int argc, char** argv);

} // namespace evenmarch::bench
