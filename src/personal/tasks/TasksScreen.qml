import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Personal

// The three tabs above the one that is open.
ScreenPage {
    id: page

    required property View_TaskManager view

    readonly property int margin: Theme.compact ? Theme.gapSmall : Theme.gap

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: page.margin
        spacing: page.margin

        RowLayout {
            // The help draws the tabs.
            objectName: "taskTabs"
            Layout.fillHeight: false
            spacing: Theme.gapSmall

            Repeater {
                model: [
                    { caption: "Dzisiaj", icon: Icons.today },
                    { caption: "Tydzień", icon: Icons.week },
                    { caption: "Szablony", icon: Icons.tasks }
                ]

                ActionButton {
                    required property var modelData
                    required property int index

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    icon: modelData.icon
                    caption: Texts.tr(modelData.caption)
                    // Qt 6.4's linter does not see this file's ids inside a component.
                    checked: page.view.currentCategory === index // qmllint disable unqualified
                    Accessible.role: Accessible.PageTab
                    onActivated: page.view.ChangeCategory(index) // qmllint disable unqualified
                }
            }
        }

        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: page.view.tasksManager.active
            visible: active
            // Qt 6.4's linter does not see this file's ids inside a component.
            sourceComponent: TodayTab { tab: page.view.tasksManager } // qmllint disable unqualified
        }
        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: page.view.scheduler.active
            visible: active
            // Qt 6.4's linter does not see this file's ids inside a component.
            sourceComponent: WeekTab { tab: page.view.scheduler } // qmllint disable unqualified
        }
        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: page.view.templatesManager.active
            visible: active
            // Qt 6.4's linter does not see this file's ids inside a component.
            sourceComponent: TemplatesTab { tab: page.view.templatesManager } // qmllint disable unqualified
        }
    }
}
