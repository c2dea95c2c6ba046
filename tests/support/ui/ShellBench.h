#pragma once

#include "support/data/DataBench.h"
#include "support/ui/TestStage.h"
#include "ui/controls/UiSounds.h"
#include "ui/shell/View_LeftMenu.h"
#include "ui/shell/View_Menu.h"

namespace ovra::test {

/// Keeps what the screens would have made heard.
class FakeUiSounds : public UiSounds {
public:
    QStringList read;
    int silences = 0;
    int clicks = 0;

protected:
    void OnRead(const QString& text) override { read.append(text); }
    void OnSilence() override { ++silences; }
    void OnClick() override { ++clicks; }
};

/// The data layer under a real window with the dialogs, the navigation bar, the home menu and the access lock.
/// Notices appear on `screen`, not in `notices`. Any QML warning fails the test.
class ShellBench : public TestStage, public DataBench {
protected:
    void Build(Scene& built) override;
    void TearDown() override;

    [[nodiscard]] static View_LeftMenu& Bar() { return *View_LeftMenu::Instance(); }
    [[nodiscard]] static View_Menu& Home() { return *View_Menu::Instance(); }

    /// Switches the access lock on.
    static void Lock(const QString& password);
    /// Answers the open text prompt.
    void Answer(const QString& text) const;

    FakeUiSounds sounds;
};

}  // namespace ovra::test
