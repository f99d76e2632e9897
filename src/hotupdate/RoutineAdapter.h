#pragma once
// The host side of an interpreted enumerator (a routine written in interpreted code): it holds the
// interpreted instance and calls its enumerator and disposal methods by name, each looked up once on
// its first call, so that host code can step a routine it was handed. The interpreter is not told of
// it: interpreted classes implement the enumerator interfaces directly.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "hotupdate/InterpreterDomain.h"

class RoutineAdapter {
public:
    /// Takes over a strong handle to the interpreted instance; it is released with the adapter.
    RoutineAdapter(std::uint32_t instanceHandle, std::weak_ptr<InterpreterDomain> owner);
    RoutineAdapter(const RoutineAdapter&) = delete;
    RoutineAdapter& operator=(const RoutineAdapter&) = delete;
    ~RoutineAdapter();

    /// The current step's value in its text form ("" for null); none when the instance has no such
    /// member, the call failed or the domain is gone.
    std::optional<std::string> Current();
    /// Moves on one step; false at the end, and also when the call cannot be made.
    bool MoveNext();
    void Reset();
    void Dispose();
    /// The interpreted type's text form, or its full name.
    std::string ToString() const;
    std::uint32_t Instance() const { return instance; }

private:
    /// The method under its own name, else under the interface's name of an explicit implementation.
    struct Member {
        const char* name;
        const char* qualified;
        InterpreterDomain::MethodCache own, explicitOne;
    };
    std::optional<std::string> Call(Member& member);

    std::uint32_t instance = 0;
    std::weak_ptr<InterpreterDomain> domain;
    Member current{"get_Current", "System.Collections.IEnumerator.get_Current", {}, {}};
    Member moveNext{"MoveNext", "System.Collections.IEnumerator.MoveNext", {}, {}};
    Member reset{"Reset", "System.Collections.IEnumerator.Reset", {}, {}};
    Member dispose{"Dispose", "System.IDisposable.Dispose", {}, {}};
};
