#pragma once

#include <QImage>

#include "ui/shell/SubView.h"
#include "ui/shell/TutorialStep.h"

namespace ovra {

/// The context help: for the screen that is open, its chapters, and the title, text and picture of the chosen one.
/// Going home closes it.
class Tutorial_PopUp : public ovra::SubView, public Published<Tutorial_PopUp> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    /// Styled text, with the screen's title escaped.
    Q_PROPERTY(QString title READ Title NOTIFY chaptersChanged)
    /// Each {title, submenu}, a step followed by its sub-steps.
    Q_PROPERTY(QVariantList chapters READ Chapters NOTIFY chaptersChanged)
    Q_PROPERTY(int current READ Current NOTIFY chapterChanged)
    Q_PROPERTY(bool pictureBeside READ PictureBeside NOTIFY chapterChanged)
    Q_PROPERTY(QString stepTitle READ StepTitle NOTIFY chapterChanged)
    Q_PROPERTY(QString stepText READ StepText NOTIFY chapterChanged)
    Q_PROPERTY(QImage picture READ Picture NOTIFY chapterChanged)
    Q_PROPERTY(bool hasPicture READ HasPicture NOTIFY chapterChanged)
    Q_PROPERTY(double pictureScale READ PictureScale NOTIFY chapterChanged)
    /// Height over width, so that a wide picture takes no more room than it needs; 0 without one.
    Q_PROPERTY(double pictureAspect READ PictureAspect NOTIFY chapterChanged)

public:
    /// The height of a rendered element.
    static constexpr int kRenderHeight = 400;

    Tutorial_PopUp();

    /// Opens on these steps, at least one, and shows the first.
    void Enable(const QList<TutorialStep>& steps);
    /// Opens on the help steps of the screen that is open; none, and it stays closed.
    void Enable() override;
    Q_INVOKABLE void EnableChapter(int index);
    Q_INVOKABLE void Read() const;
    /// Lets go of the chapters and the pictures.
    Q_INVOKABLE void Disable() override;

    /// The steps as the rows show them, in order.
    [[nodiscard]] const QList<TutorialStep>& Rows() const { return rows_; }

signals:
    void chaptersChanged();
    void chapterChanged();

private:
    [[nodiscard]] const QString& Title() const { return title_; }
    [[nodiscard]] QVariantList Chapters() const;
    [[nodiscard]] int Current() const { return current_; }
    [[nodiscard]] bool PictureBeside() const;
    [[nodiscard]] QString StepTitle() const;
    [[nodiscard]] QString StepText() const;
    [[nodiscard]] const QImage& Picture() const { return picture_; }
    [[nodiscard]] bool HasPicture() const { return !picture_.isNull(); }
    [[nodiscard]] double PictureScale() const;
    [[nodiscard]] double PictureAspect() const {
        return HasPicture() ? double(picture_.height()) / std::max(1, picture_.width()) : 0.0;
    }
    void ClearSlot();

    QString title_;
    QList<TutorialStep> rows_;
    QList<bool> submenu_;
    int current_ = -1;
    QImage picture_;
    /// Grows with every chapter shown, so that a render for an earlier one is dropped.
    int generation_ = 0;
};

}  // namespace ovra
