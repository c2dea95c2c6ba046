#pragma once

#include "ui/shell/SubView.h"
#include "ui/shell/View.h"
#include "web/community/ResourceTransfers.h"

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

    /// The cloud panel tells it the space of its last status, which every upload checks first.
    void SetCloudSpace(double maxSpace, double usedSpace) { transfers_.SetCloudSpace(maxSpace, usedSpace); }
    /// One file, refused when it is too large or the cloud is full; then nothing is called back. The callback
    /// learns whether the service took it. `type` is a `CloudResourceType`, `size` the item's estimate in bytes.
    void SendResourceToServer(const QString& name, const QString& description, int type, const QByteArray& file,
                              const QString& fileName, const QString& fileType, BoolMethod resultCallback,
                              double size) {
        transfers_.SendResourceToServer(name, description, type, file, fileName, fileType, std::move(resultCallback),
                                        size);
    }
    /// Several parts, refused when the cloud is full.
    void SendResourceToServer(const QString& name, const QString& description, int type,
                              const QList<ResourceFileServer>& files, BoolMethod resultCallback, double size) {
        transfers_.SendResourceToServer(name, description, type, files, std::move(resultCallback), size);
    }
    /// Asks, downloads and imports. The callback learns whether something was added to the app.
    void DownloadResourceFromServer(const ServerResource& resource, BoolMethod callback) {
        transfers_.DownloadResourceFromServer(resource, std::move(callback));
    }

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
    ResourceTransfers transfers_;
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
