#pragma once
// A list member of a server answer that also remembers whether the answer carried it. An answer's
// empty list ([]) and a missing one are both empty here, but only the first is `present`, and some
// rules go on differently for the two. Otherwise it is a plain std::vector.

#include <utility>
#include <vector>

template <class T>
struct PresentList : std::vector<T> {
    using std::vector<T>::vector;
    PresentList() = default;
    PresentList(std::vector<T> list) : std::vector<T>(std::move(list)) {}

    /// The answer carried it, even empty; a list filled in code counts as carried when it is not empty.
    bool Carried() const { return present || !this->empty(); }

    bool present = false;  // read from a JSON list
};
