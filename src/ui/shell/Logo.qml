import QtQuick
import Ovra.Ui

SvgItem {
    file: ":/content/desktop/ovra.svg"
    implicitWidth: Theme.px(128)
    implicitHeight: implicitWidth
}
