#pragma once
// The host side of an interpreted canvas graphic: a plain graphic (drawn and masked like any other)
// that holds the interpreted instance it stands for and the domain it lives in. It forwards nothing;
// the interpreter is not told of it, and an interpreted graphic draws through the host library.

#include <cstdint>
#include <memory>

#include "engine/ui/Graphic.h"
#include "hotupdate/InterpreterDomain.h"

class UIGraphicAdapter : public engine::Graphic {
public:
    ~UIGraphicAdapter() override;

    /// Takes over a strong handle to the interpreted instance; it is released with the component.
    void Link(std::uint32_t instanceHandle, std::weak_ptr<InterpreterDomain> owner);
    std::uint32_t Instance() const { return instance; }
    /// The domain, while it lives.
    std::shared_ptr<InterpreterDomain> Domain() const { return domain.lock(); }

private:
    std::uint32_t instance = 0;
    std::weak_ptr<InterpreterDomain> domain;
};
