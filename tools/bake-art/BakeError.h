#pragma once
// A fault in an art source. The message starts with the file and, where known, the line and column,
// so that the build log points straight at the place to fix.

#include <stdexcept>
#include <string>

namespace bake {

class BakeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace bake
