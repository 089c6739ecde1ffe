#pragma once

#include <cstddef>
#include <tuple>
#include <utility>

namespace sinuet {

// One window-level value of a module's value struct: its given name and where it
// lies. A module lists its values once, as a tuple of these, and the window's
// value table is made from that list.
template <class V, class T>
struct ValueField {
    const char16_t *name;
    T V::*member;
};

template <class V, class T>
constexpr ValueField<V, T> valueField(const char16_t *name, T V::*member)
{
    return {name, member};
}

namespace detail {
// Stands for any member in an aggregate initialisation; never evaluated.
struct AnyMember {
    template <class T>
    constexpr operator T() const; // NOLINT: converts to whatever the member is
};

template <class V, class... Members>
constexpr std::size_t countMembers()
{
    if constexpr (requires { V{Members{}..., AnyMember{}}; })
        return countMembers<V, Members..., AnyMember>();
    else
        return sizeof...(Members);
}
} // namespace detail

// How many members an aggregate has (an array member counts once): what a list of
// its values is checked against, so a value added to the struct and not to the
// list fails to compile.
template <class V>
constexpr std::size_t memberCount()
{
    return detail::countMembers<V>();
}

} // namespace sinuet
