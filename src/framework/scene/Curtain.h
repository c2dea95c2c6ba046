#pragma once

#include "platform/Published.h"

namespace ovra {

/// What must happen when a scene ends, while all of its components are still whole.
class Curtain : public Published<Curtain> {
public:
    virtual ~Curtain() = default;

    virtual void Fall() = 0;
};

}  // namespace ovra
