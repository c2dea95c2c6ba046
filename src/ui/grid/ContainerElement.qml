import QtQuick
import Ovra.Ui

// A tile outside a grid. Holding it opens its symbol large.
SymbolTile {
    holdable: true
    onLongPressed: Enlarge()
}
