#pragma once

namespace ovra {

/// A tile that stands for someone who can write to the user, and can show that something new came from them.
class IMessangerUnit {
public:
    virtual ~IMessangerUnit() = default;
    virtual void ReceiveNew() = 0;
};

}  // namespace ovra
