#pragma once

#include <QMap>

#include "framework/scene/Callbacks.h"
#include "ui/console/ConsoleGesture.h"
#include "ui/console/ConsoleLogs.h"
#include "ui/controls/Stage.h"

namespace ovra {

/// The hidden console for support: the log of this scene, and text commands. Ctrl+Shift+D or the gesture opens it.
class ConsoleManager : public QObject, public Published<ConsoleManager> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(QAbstractItemModel* logs READ Logs CONSTANT)
    Q_PROPERTY(QStringList commands READ CommandKeys CONSTANT)

public:
    ConsoleManager();

    /// `action` gets what follows the command's word. A command may have several listeners.
    static void AddCommandListener(const QObject* owner, const QString& command, StringMethod action);
    static void InsertTextToConsole(const QString& text);

    /// Opening passes the access lock, since commands can switch the lock off and delete everything.
    Q_INVOKABLE void CloseOpen();
    Q_INVOKABLE void Command(const QString& line);
    Q_INVOKABLE void Clear() { logs_.Clear(); }
    /// Puts a line of the log into the command field, without its number.
    Q_INVOKABLE void Recall(const QString& line) { InsertTextToConsole(line.section(u' ', 1)); }

    [[nodiscard]] bool IsOpen() const { return static_cast<bool>(panel_); }
    [[nodiscard]] ConsoleLogs* Logs() { return &logs_; }
    [[nodiscard]] QStringList CommandKeys() const { return commands_.keys(); }

    /// Whether the log is captured while the panel is hidden too.
    bool logWhenDisabled = true;

signals:
    void textInserted(const QString& text);
    void pageUpRequested();
    void pageDownRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void CaptureLog(LogEntry entry);
    void Open();
    [[nodiscard]] bool IsToggleKey(const QKeyEvent& press) const;

    QMap<QString, QList<StringMethod>> commands_;
    ConsoleLogs logs_;
    ConsoleGesture gesture_;
    StageItem panel_;
};

}  // namespace ovra
