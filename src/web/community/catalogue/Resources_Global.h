#pragma once

#include <QImage>

#include "ui/shell/SubView.h"
#include "web/community/catalogue/ResourcesCategory.h"

namespace ovra {

class ResourceDetail;
struct CommunityReply;

/// The catalogue panel of the community screen: the resources that are published for the interface language, one
/// strip for each category. A tile opens the detail panel.
class Resources_Global : public ovra::SubView, public Published<Resources_Global> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(QList<ovra::ResourcesCategory*> categories READ Categories NOTIFY categoriesChanged)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY loadingChanged)
    /// The service answered with a catalogue, though it may be empty.
    Q_PROPERTY(bool loaded READ IsLoaded NOTIFY loadingChanged)
    Q_PROPERTY(bool hasActual READ HasActual NOTIFY actualChanged)
    Q_PROPERTY(QString actualTitle READ ActualTitle NOTIFY actualChanged)
    Q_PROPERTY(QString actualDescription READ ActualDescription NOTIFY actualChanged)
    Q_PROPERTY(QImage actualImage READ ActualImage NOTIFY actualChanged)

public:
    explicit Resources_Global(ResourceDetail& detail);

    /// Opens the panel and asks the service for the catalogue.
    void Enable() override;
    /// Closes the detail too, and lets go of every strip and picture.
    void Disable() override;

    /// Lets the strips be laid out anew.
    void ForceLayoutsUpdate();
    /// Shows one resource at the top of the panel.
    void InitializeActual(const ServerResource& resource);
    /// Takes the resource shown at the top into the own cloud.
    Q_INVOKABLE void ActualDownload();
    /// Forgets the catalogue's request.
    void DisposeWWW();

    /// The catalogue's language: the code of the interface language, empty for one that the system does not know.
    [[nodiscard]] static QString CatalogueLanguage();

    [[nodiscard]] const QList<ResourcesCategory*>& Categories() const { return categories_; }
    /// Every record shown since the panel opened.
    [[nodiscard]] const QList<ServerResource>& Resources() const { return resources_; }
    [[nodiscard]] bool IsLoading() const { return loading_; }
    [[nodiscard]] bool IsLoaded() const { return loaded_; }
    [[nodiscard]] bool HasActual() const { return actualResource_.has_value(); }
    [[nodiscard]] const QString& ActualTitle() const { return actualTitle_; }
    [[nodiscard]] const QString& ActualDescription() const { return actualDescription_; }
    [[nodiscard]] const QImage& ActualImage() const { return actualsImage_; }

signals:
    void categoriesChanged();
    void loadingChanged();
    void actualChanged();
    /// The view goes back to its top.
    void scrolledToTop();

private:
    void Answered(const CommunityReply& reply);
    void ClearCategories();
    void SetLoading(bool loading, bool loaded);

    ResourceDetail& detail_;
    QList<ResourcesCategory*> categories_;
    QList<ServerResource> resources_;
    /// The pending request of the catalogue.
    QObject wwwCall_;
    /// The requests of taking the resource shown at the top.
    QObject cloudCalls_;
    bool loading_ = false;
    bool loaded_ = false;
    std::optional<ServerResource> actualResource_;
    QString actualTitle_;
    QString actualDescription_;
    QImage actualsImage_;
    bool imageLoaded_ = false;
};

}  // namespace ovra
