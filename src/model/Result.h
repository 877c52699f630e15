#pragma once

#include <optional>
#include <string>
#include <utility>

namespace evenmarch {

// What an operation says back: done, or refused with the message to show. A refusal may carry
// no message when there is nothing to tell the user (an operation on a unit the list no longer holds).
class Result {
public:
    static Result Done() { return Result(std::nullopt); }
    static Result Refused(std::string message) { return Result(std::move(message)); }

    bool IsDone() const { return !refusal_; }
    // Empty when done.
    const std::string& Message() const { return refusal_ ? *refusal_ : empty_; }

private:
    explicit Result(std::optional<std::string> refusal)
        : refusal_(std::move(refusal))
    {
    }

    std::optional<std::string> refusal_;
    inline static const std::string empty_;
};

// A result that, when done, also hands back a value: the id of a unit added, or what a change
// replaced, so that the change can be taken back.
template <typename Value> class ResultWith {
public:
    static ResultWith Done(Value value) { return ResultWith(std::move(value), Result::Done()); }
    static ResultWith Refused(std::string message)
    {
        return ResultWith(std::nullopt, Result::Refused(std::move(message)));
    }

    bool IsDone() const { return result_.IsDone(); }
    const std::string& Message() const { return result_.Message(); }
    const Result& AsResult() const { return result_; }

    // Only when done.
    const Value& Get() const { return *value_; }
    Value& Get() { return *value_; }

private:
    ResultWith(std::optional<Value> value, Result result)
        : value_(std::move(value))
        , result_(std::move(result))
    {
    }

    std::optional<Value> value_;
    Result result_;
};

} // namespace evenmarch
