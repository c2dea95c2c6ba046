#pragma once

#include <QImage>

#include "platform/HttpClient.h"
#include "ui/shell/SubView.h"
#include "web/community/CloudRecords.h"

namespace ovra {

/// The detail of one catalogue resource: its title, description, icon and average grade, the user's own grade as lit
/// stars that also grade it, and the way to take it into the own cloud.
class ResourceDetail : public ovra::SubView, public Published<ResourceDetail> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(QString title READ Title NOTIFY resourceChanged)
    Q_PROPERTY(QString description READ Description NOTIFY resourceChanged)
    /// Whether anyone has graded it; the average and the count are then shown.
    Q_PROPERTY(bool graded READ IsGraded NOTIFY resourceChanged)
    Q_PROPERTY(QString averageText READ AverageText NOTIFY resourceChanged)
    Q_PROPERTY(QString countText READ CountText NOTIFY resourceChanged)
    Q_PROPERTY(QImage icon READ Icon NOTIFY iconChanged)
    Q_PROPERTY(bool hasIcon READ HasIcon NOTIFY iconChanged)
    /// How many stars are lit: the user's own grade.
    Q_PROPERTY(int litStars READ LitStars NOTIFY litStarsChanged)
    Q_PROPERTY(int starCount READ StarCount CONSTANT)

public:
    /// The highest grade.
    static constexpr int kStars = 5;

    ResourceDetail();
    ~ResourceDetail() override;

    /// Shows the resource, replacing whatever was shown, and asks for the user's grade.
    void Enable(const ServerResource& resource);
    /// Shows the last resource again.
    void Enable() override { Enable(tempResource_); }
    /// Aborts the grade's requests and lets the icon go.
    Q_INVOKABLE void Disable() override;

    /// Asks the service for the user's grade and lights as many stars.
    void GetMyRate();
    /// Grades the resource from 1 to `kStars`.
    Q_INVOKABLE void Rate(int grade);
    /// Asks, then takes the resource into the own cloud when there is room; the panel closes once it is taken.
    Q_INVOKABLE void GetResource();
    /// Ends a taking that is under way, as the community screen's panels switch.
    void DropCloudCalls();

    [[nodiscard]] const ServerResource& Resource() const { return tempResource_; }
    [[nodiscard]] const QString& Title() const { return tempResource_.name; }
    [[nodiscard]] QString Description() const { return tempResource_.ShownDescription(); }
    [[nodiscard]] bool IsGraded() const { return tempResource_.gradeCount > 0; }
    [[nodiscard]] QString AverageText() const;
    [[nodiscard]] QString CountText() const;
    [[nodiscard]] const QImage& Icon() const { return icon_; }
    [[nodiscard]] bool HasIcon() const { return !icon_.isNull(); }
    [[nodiscard]] int LitStars() const { return litStars_; }
    [[nodiscard]] static int StarCount() { return kStars; }

signals:
    void resourceChanged();
    void iconChanged();
    void litStarsChanged();

private:
    /// The back key closes the panel. A dialog over it takes the key and leaves it empty when it closes.
    void TakeBackSlot();
    void SetIcon(const QImage& icon);
    void SetLitStars(int count);
    void AbortIcon();

    ServerResource tempResource_;
    QImage icon_;
    int litStars_ = 0;
    RequestHandle iconWWW_;
    QObject gradeCalls_;
    QObject cloudCalls_;
};

}  // namespace ovra
