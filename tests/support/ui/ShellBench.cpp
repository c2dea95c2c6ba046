/*
 * Assembles the shell on top of the data layer and drives its access lock and prompts. The stage
 * goes in first and the screens last, and the log is examined for QML warnings when a test ends.
 */
#include "support/ui/ShellBench.h"

#include "settings/Settings.h"
#include "ui/colours/ColorsController.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/shell/AuthorizedEntry.h"

namespace ovra::test {

void ShellBench::Build(Scene& built) {
    AddTo(built);
    built.Add<Dialogs>();
    DataBench::Build(built);
    built.Add<ColorsController>();
    built.Add<AuthorizedEntry>();
    built.Add<View_LeftMenu>();
    built.Add<View_Menu>();
}

void ShellBench::TearDown() {
    DataBench::TearDown();
    // Checked last, so that warnings logged during the data layer's own teardown count too.
    ExpectNoQmlWarnings(log);
}

void ShellBench::Lock(const QString& password) {
    Choose("authorization", "yes");
    Settings::Get<InputFieldObj>("password")->SetValue(password);
    // Announced after the value is set, so that listeners find the new password.
    Settings::Instance()->ValueChanged("password");
}

void ShellBench::Answer(const QString& text) const {
    screen.Type(text);
    screen.Press(Qt::Key_Return);
}

}  // namespace ovra::test
