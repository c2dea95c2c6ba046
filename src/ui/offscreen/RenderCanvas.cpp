/*
 * Turns an item into a picture, either one made from QML in a window of its own or one that is
 * already on the screen. Both ways wait frame by frame until the symbol images are ready, and then
 * Draw works out the sizes. An item of its own is grabbed at once, while one on the screen is
 * grabbed asynchronously, with some of its parts hidden for that time. Both end in Finish, which
 * undoes the hiding, centres the content on the background, calls back and schedules the object's
 * deletion.
 */
#include "ui/offscreen/RenderCanvas.h"

#include <QPainter>

#include "framework/scene/CommonManager.h"
#include "platform/Log.h"
#include "platform/Shielded.h"
#include "ui/controls/ControlTree.h"
#include "ui/controls/SymbolImage.h"

namespace ovra {
namespace {

constexpr Seconds kLongestGrab{10};

/// Before its children, so that they exist, and again once they have their sizes.
void Polish(QQuickItem& item) {
    item.ensurePolished();
    for (QQuickItem* child : item.childItems()) {
        Polish(*child);
    }
    item.ensurePolished();
}

/// The software renderer marks the picture of an item as opaque, and leaves its empty parts transparent all the same.
/// Read as what it holds, so that the background shows there instead of black.
QImage WithItsTransparency(const QImage& grabbed) {
    if (grabbed.format() != QImage::Format_RGB32) {
        return grabbed;
    }
    // This image borrows the pixels of the grabbed one, so the copy is needed for the result to
    // outlive it.
    return QImage(grabbed.constBits(), grabbed.width(), grabbed.height(), grabbed.bytesPerLine(),
                  QImage::Format_ARGB32_Premultiplied)
        .copy();
}

QImage Centred(const QImage& content, QSize size, const QColor& background) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(background);
    // Content of 100 by 50 in a picture of 200 by 200 becomes 200 by 100, drawn at (0, 50).
    const QSize fitted = content.size().scaled(size, Qt::KeepAspectRatio);
    const QPoint corner((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(corner, fitted), content);
    painter.end();
    return picture;
}

}  // namespace

QSize RenderTarget::SizeFor(QSizeF content) const {
    // Empty content leaves here too, before its sides are divided by.
    if (content.isEmpty() || (width > 0 && height > 0)) {
        return {width, height};
    }
    // With a width of 400 and no height, content of 200 by 100 gives 400 by 200. With neither side
    // given the result is empty, and Draw then reports failure.
    QSizeF size = content * (width > 0 ? width / content.width() : height / content.height());
    // A width of 1000 for content of 100 by 400 would give 1000 by 4000, and is brought down to
    // 512 by 2048.
    if (std::max(size.width(), size.height()) > kLongestSide) {
        size.scale(kLongestSide, kLongestSide, Qt::KeepAspectRatio);
    }
    return size.toSize();
}

void RenderCanvas::Render(QObject* owner, const QString& qml, const QVariantMap& properties, const RenderTarget& target,
                          Texture2DMethod callback, const std::function<void(QQuickItem&)>& prepare) {
    // The owner is the parent and deletes the render if it goes first; otherwise Finish sees to
    // it.
    auto* render = new RenderCanvas(owner, target, std::move(callback));
    render->made_ = Stage::Create(render->window_.contentItem(), qml, properties);
    if (render->made_ && prepare) {
        prepare(*render->made_.Item());
    }
    // If the item could not be made, the subject is null, and Draw answers with a null image.
    render->AwaitPictures(render->made_.Item());
}

void RenderCanvas::Render(QObject* owner, QQuickItem& subtree, const QStringList& leftOut, const RenderTarget& target,
                          Texture2DMethod callback) {
    auto* render = new RenderCanvas(owner, target, std::move(callback));
    render->leftOut_ = leftOut;
    render->AwaitPictures(&subtree);
}

RenderCanvas::RenderCanvas(QObject* owner, const RenderTarget& target, Texture2DMethod callback)
    : QObject(owner), target_(target), callback_(std::move(callback)) {}

RenderCanvas::~RenderCanvas() {
    // Covers an owner that goes away during a grab: the hidden parts of the screen come back,
    // though the callback is not run.
    PutBack();
}

void RenderCanvas::AwaitPictures(QQuickItem* subject) {
    subject_ = subject;
    FrameLoop::Instance()->EachFrame(this, [this] {
        if (made_) {
            // Rows and lists make and place their items only when they are drawn.
            Polish(*subject_);
        }
        // A subject that was destroyed while waiting ends the wait, and Draw treats it as having
        // no size.
        if (subject_ && !HasItsPictures()) {
            return true;
        }
        Draw();
        return false;
    });
}

bool RenderCanvas::HasItsPictures() const {
    return std::ranges::all_of(VisibleItems(subject_), [](const QQuickItem* item) {
        const auto* image = qobject_cast<const SymbolImage*>(item);
        return !image || image->IsReady();
    });
}

void RenderCanvas::Draw() {
    const QSizeF content = subject_ ? subject_->size() : QSizeF(0, 0);
    // Kept for Finish, which centres the content in a picture of this size.
    size_ = target_.SizeFor(content);
    const QSize fitted = content.scaled(size_, Qt::KeepAspectRatio).toSize();
    // Very flat content can round to nothing: 1000 by 1 fitted into 100 by 100 is 100 by 0.1, and
    // so 100 by 0.
    if (content.isEmpty() || fitted.isEmpty()) {
        Log::Warning(QString("Objects dimensions are %1x%2. And it cannot be rendered.")
                         .arg(content.width())
                         .arg(content.height()));
        Finish({});
    } else if (made_) {
        DrawOffScreen(fitted);
    } else {
        GrabFromScreen(fitted);
    }
}

void RenderCanvas::DrawOffScreen(QSize size) {
    // Items scale around their centre by default, which would move the content away from the
    // window's corner.
    made_->setTransformOrigin(QQuickItem::TopLeft);
    // The rounded size can differ a little in proportion from the item. The smaller factor keeps
    // both sides inside the window.
    made_->setScale(std::min(size.width() / made_->width(), size.height() / made_->height()));
    window_.setColor(target_.background);
    window_.resize(size);
    window_.contentItem()->setSize(size);
    Finish(window_.grabWindow());
}

void RenderCanvas::GrabFromScreen(QSize size) {
    grab_ = subject_->grabToImage(size);
    if (!grab_) {
        Finish({});
        return;
    }
    // Comes after the request, so that a refused grab hides nothing. The grab is drawn later, and
    // so without these parts.
    LeaveOut();
    // Either this or the time limit below comes first. A second Finish finds the callback already
    // taken and calls nothing.
    connect(grab_.get(), &QQuickItemGrabResult::ready, this, [this] { Finish(WithItsTransparency(grab_->image())); });
    // A window that is minimised draws nothing.
    CommonManager::Schedule(
        this, [this] { Finish({}); }, kLongestGrab);
}

void RenderCanvas::LeaveOut() {
    for (QQuickItem* item : VisibleItems(subject_)) {
        // The frame of the tile under the mouse is no part of the board. Putting it back would make it blink; it comes
        // back as the pointer moves.
        if (auto* control = qobject_cast<Selectable*>(item)) {
            control->SetResting(true);
            resting_.append(control);
        }
        // Opacity is used because, unlike visibility, it does not make rows and columns close the
        // gap. Items already at 0 need no restoring.
        if (leftOut_.contains(item->objectName()) && item->opacity() > 0) {
            formerOpacities_.append({item, item->opacity()});
            item->setOpacity(0);
        }
    }
}

void RenderCanvas::PutBack() {
    // Both lists are emptied as they are taken, so the second call, from the destructor, does
    // nothing after Finish. Items destroyed in the meantime are skipped.
    for (const QPointer<Selectable>& control : std::exchange(resting_, {})) {
        if (control) {
            control->SetResting(false);
        }
    }
    for (const auto& [item, opacity] : std::exchange(formerOpacities_, {})) {
        if (item) {
            item->setOpacity(opacity);
        }
    }
}

void RenderCanvas::Finish(const QImage& content) {
    // The screen is restored before the callback runs, so outside code does not meet the hidden
    // state.
    PutBack();
    made_.Reset();
    // Deletion is deferred because this runs inside the object's own frame, signal and timer
    // handlers.
    deleteLater();
    if (const Texture2DMethod callback = std::exchange(callback_, {})) {
        // A null image marks a failure and is passed on as it is, not as a picture of plain
        // background.
        const QImage picture = content.isNull() ? QImage() : Centred(content, size_, target_.background);
        RunShielded([&] { callback(picture); });
    }
}

}  // namespace ovra
