/*
 * Runs a suite's disabled test in a second process of the same test program and kills it at a
 * random moment, and can bring the app up to its home menu past whatever a lost run left on the
 * screen. The child is told its profile through an environment variable: `Kill` sets it and
 * `VictimProfile` reads it.
 */
#include "support/stress/Victims.h"

#include <QProcess>
#include <QTest>

#include "settings/TextTranslationModule.h"
#include "ui/shell/View_Menu.h"

namespace ovra::test {

bool Victims::StartsToHome() {
    Launch();
    return StepUntil(
        [this] {
            // "OK" comes first, so a message that covers the sign-in is gone before the sign-in is
            // looked for.
            for (const QString& name : {QString("OK"), TextTranslationModule::GetWord("Zaloguj się")}) {
                if (Screen().Find(name)) {
                    name == "OK" ? Screen().Tap(name) : SignIn("Zosia");
                }
            }
            return View_Menu::Instance()->IsActive();
        },
        Seconds{180});
}

QByteArray Victims::Kill(const QByteArray& sign, int withinMs, const QMap<QString, QString>& environment) {
    QProcess child;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.insert("OVRA_VICTIM_PROFILE", folder.path());
    variables.insert("TMPDIR", victimTemporaries.path());
    for (const auto& [name, value] : environment.asKeyValueRange()) {
        variables.insert(name, value);
    }
    child.setProcessEnvironment(variables);
    const QString suite = testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=" + suite + ".DISABLED_Victim", "--gtest_also_run_disabled_tests"});
    QByteArray output;
    // The output is gathered over all polls, so a sign split between two reads is still found.
    const bool started = QTest::qWaitFor([&] { return (output += child.readAll()).contains(sign); }, 180'000);
    EXPECT_TRUE(started) << output.toStdString();
    // Running out of time is the expected result here: with `withinMs` 500 the child gets 0 to 499
    // ms, and one that ends by itself within them fails the test.
    EXPECT_FALSE(started && child.waitForFinished(chance.Below(withinMs)));
    child.kill();
    child.waitForFinished();
    return output + child.readAll();
}

QString VictimProfile() {
    return qEnvironmentVariable("OVRA_VICTIM_PROFILE");
}

}  // namespace ovra::test
