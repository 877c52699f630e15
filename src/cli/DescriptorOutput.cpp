/*
 * Buffers output in a fixed array and hands it to the descriptor when the array is full, on a
 * flush, or in Finish, which must be called at the end because no destructor here writes the rest.
 */
#include "DescriptorOutput.h"

#include "model/FileAccess.h"

#include <string_view>

namespace evenmarch::cli {

DescriptorOutput::DescriptorOutput(int descriptor)
    : descriptor_(descriptor)
{
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool DescriptorOutput::Drain()
{
    if (!error_)
        error_ = WriteToDescriptor(descriptor_, std::string_view(pbase(), static_cast<std::size_t>(pptr() - pbase())));
    // Emptied even after a failure, so later output is dropped and error_ keeps the first reason.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return !error_;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type character)
{
    if (!Drain())
        return traits_type::eof();
    if (!traits_type::eq_int_type(character, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(character);
        pbump(1);
    }
    return traits_type::not_eof(character);
}

int DescriptorOutput::sync()
{
    return Drain() ? 0 : -1;
}

int DescriptorOutput::Finish()
{
    Drain();
    return error_;
}

} // namespace evenmarch::cli
