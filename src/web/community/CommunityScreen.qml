import QtQuick
import Ovra.Web

// The community screen: its tabs. The panel of the tab that is chosen lies over it.
CommunityPanel {
    required property View_Resources view
}
