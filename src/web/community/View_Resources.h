#pragma once

#include "ui/shell/SubView.h"
#include "ui/shell/View.h"
#include "web/community/CloudRecords.h"

namespace ovra {

/// The community screen: one of its three panels at a time, the cloud space, the catalogue or the mailbox, under the
/// tabs that switch between them. It also moves resources to and from the web service.
class View_Resources : public ovra::View, public Published<View_Resources> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(int panel READ Panel NOTIFY panelChanged)

public:
    /// The panel on show. Its number is also that of its tab.
    enum PanelKind { NoPanel = -1, LocalPanel, GlobalPanel, MailerPanel };
    Q_ENUM(PanelKind)

    View_Resources();

    /// Shows the screen and opens the cloud space.
    void Enable() override;
    /// Closes whatever panel is open, too.
    void Disable() override;

    /// Aborts the requests of the panels and closes them all, open or not: the mailbox, the catalogue and the cloud
    /// space.
    Q_INVOKABLE void Clear();
    Q_INVOKABLE void EnableLocal();
    Q_INVOKABLE void EnableGlobal();
    Q_INVOKABLE void EnableMailer();
    /// For the way in that another screen opens: it has been closed already.
    void EnableMailerImmidiately();

    [[nodiscard]] int Panel() const { return panel_; }

    /// The panels. The scene sets them; an empty one shows nothing.
    SubView* globalResources = nullptr;
    SubView* localResources = nullptr;
    SubView* mailer = nullptr;

signals:
    void panelChanged();

private:
    void Open(PanelKind kind);
    [[nodiscard]] SubView* PanelOf(PanelKind kind) const;

    PanelKind panel_ = NoPanel;
};

/// The community screen for the tabs of its panels, which know nothing of their screen.
struct CommunityForQml {
    Q_GADGET
    QML_FOREIGN(ovra::View_Resources)
    QML_NAMED_ELEMENT(Community)
    QML_SINGLETON

public:
    static View_Resources* create(QQmlEngine* /*engine*/, QJSEngine* /*script*/);
};

}  // namespace ovra
