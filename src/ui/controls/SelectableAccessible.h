#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace ovra {

/// What a screen reader is told of the one control: what Qt Quick tells of any item, and besides whether it is
/// disabled, which this version of Qt Quick leaves out, so that a greyed-out button would be read as one to press.
[[nodiscard]] QAccessibleInterface* SelectableAccessible(const QString& className, QObject* object);

}  // namespace ovra
