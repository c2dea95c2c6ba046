#pragma once

#include <QString>

namespace ovra {

/// A friend chosen to share a resource with. Two of them are the same friend when their ids are.
struct ClientShort {
    int id = 0;
    QString pushid;

    friend bool operator==(const ClientShort& one, const ClientShort& other) { return one.id == other.id; }
};

}  // namespace ovra
