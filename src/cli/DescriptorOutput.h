#pragma once

#include <array>
#include <streambuf>

namespace evenmarch::cli {

// What the tool prints, written to a descriptor (standard output) with the system's own calls, so
// that a write that fails (a full disk, /dev/full) is seen with the system's reason; a stream
// would only have set a flag, and the run would have ended as if all was written.
class DescriptorOutput : public std::streambuf {
public:
    explicit DescriptorOutput(int descriptor);

    // Writes what is still held: 0, or the system's error number of the first write that failed,
    // after which nothing more is written.
    int Finish();

protected:
    int_type overflow(int_type character) override;
    int sync() override;

private:
    bool Drain();

    int descriptor_;
    int error_ = 0;
    std::array<char, 1 << 16> buffer_{};
};

} // namespace evenmarch::cli
