#include <QFontMetricsF>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "ui/controls/TextFit.h"

namespace ovra::test {
namespace {

/// A name as a tile shows it, fitted by Qt itself.
const QByteArray kFitted = R"(
import QtQuick
Text {
    font.family: "Andika"
    font.bold: true
    lineHeight: 0.8
    textFormat: Text.PlainText
    wrapMode: Text.WordWrap
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    fontSizeMode: Text.Fit
    minimumPixelSize: 4
}
)";

struct Room {
    qreal width;
    qreal height;
    int maximum;
};

const QStringList kNames = {"",
                            "ja",
                            "woda",
                            "rakieta",
                            "Dzień dobry",
                            "chcę pić",
                            "czy możesz mi pomóc?",
                            "Konstantynopolitańczykowianeczka",
                            "źdźbło żółć gęś",
                            "Я хочу їсти",
                            "Привіт, як справи сьогодні?",
                            "I would like to go outside now please",
                            "a b c d e f g h i j k l m n o p"};
// The rooms of a name of one line, of a folder's name and of a phrase on the board's tiles at 1280 x 800, of a name
// and a phrase in the library and on the board at 800 x 480, and of a tiny tile.
const QList<Room> kRooms = {{208, 60, 38}, {208, 55, 38}, {208, 101, 38}, {188, 53, 34},
                            {188, 89, 34}, {116, 29, 18}, {116, 48, 18},  {34, 9, 6}};

int FittedByText(QQmlComponent& component, const QString& text, const Room& room) {
    std::unique_ptr<QObject> label(component.createWithInitialProperties(
        {{"text", text}, {"width", room.width}, {"height", room.height}, {"font.pixelSize", room.maximum}}));
    label->property("contentHeight");
    return label->property("fontInfo").toMap().value("pixelSize").toInt();
}

TEST(TextFitTest, ChoosesTheSizeThatTextChooses) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(kFitted, {});
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();

    for (const Room& room : kRooms) {
        for (const QString& name : kNames) {
            EXPECT_EQ(TextFit::PixelSize(name, "Andika", true, room.width, room.height, room.maximum, 4, 0.8),
                      FittedByText(component, name, room))
                << name.toStdString() << " in " << room.width << " x " << room.height;
        }
    }
}

/// The text in the fitted size and padding, as a tile sets it.
const QByteArray kSet = QByteArray(kFitted).replace("fontSizeMode: Text.Fit", "");

QImage Drawn(QQuickWindow& window, QQmlComponent& component, const QVariantMap& properties) {
    std::unique_ptr<QObject> made(component.createWithInitialProperties(properties));
    auto* label = qobject_cast<QQuickItem*>(made.get());
    label->setParentItem(window.contentItem());
    return window.grabWindow();
}

TEST(TextFitTest, DrawsTheNameWhereTextDrawsIt) {
    QQmlEngine engine;
    QQmlComponent fitted(&engine);
    fitted.setData(kFitted, {});
    QQmlComponent set(&engine);
    set.setData(kSet, {});
    ASSERT_TRUE(fitted.isReady() && set.isReady()) << set.errorString().toStdString();
    QQuickWindow window;
    window.resize(220, 110);
    window.show();

    for (const Room& room : kRooms) {
        for (const QString& name : kNames) {
            const QVariantMap common = {{"text", name}, {"width", room.width}, {"height", room.height}};
            const auto fit = [&](auto answer) {
                return answer(name, "Andika", true, room.width, room.height, room.maximum, 4, 0.8);
            };
            QVariantMap fixed = common;
            fixed.insert({{"font.pixelSize", fit(TextFit::PixelSize)}, {"bottomPadding", fit(TextFit::BottomPadding)}});
            QVariantMap byText = common;
            byText.insert("font.pixelSize", room.maximum);
            EXPECT_EQ(Drawn(window, set, fixed), Drawn(window, fitted, byText))
                << name.toStdString() << " in " << room.width << " x " << room.height;
        }
    }
}

TEST(TextFitTest, ChoosesTheLargestOfAFewSizesAtWhichTextKeepsItsSize) {
    const QList<int> sizes = {32, 25, 20, 17};
    for (const Room& room : kRooms) {
        for (const QString& name : kNames) {
            // A size at which Text, fitting from it, shrinks nothing is one at which the name fits.
            const auto fits = [&](int size) {
                return TextFit::PixelSize(name, "Andika", true, room.width, room.height, size, 4, 0.8) == size;
            };
            const auto first = std::ranges::find_if(sizes, fits);
            const int expected = name.isEmpty() ? sizes.first() : first == sizes.end() ? sizes.last() : *first;
            EXPECT_EQ(TextFit::LargestThatFits(name, "Andika", true, room.width, room.height, sizes, 0.8, true),
                      expected)
                << name.toStdString() << " in " << room.width << " x " << room.height;
        }
    }
    // On one line a long name gives way, where wrapped it would fit at the largest size.
    EXPECT_EQ(TextFit::LargestThatFits("czy możesz mi pomóc?", "Andika", true, 208, 400, sizes, 0.8, true), 32);
    EXPECT_LT(TextFit::LargestThatFits("czy możesz mi pomóc?", "Andika", true, 208, 400, sizes, 0.8, false), 32);
    // Before the layouts give the room, nothing is laid out and the largest is taken.
    EXPECT_EQ(TextFit::LargestThatFits("rakieta", "Andika", true, 0, 0, sizes, 0.8, true), 32);
}

TEST(TextFitTest, KeepsABoundedNumberOfAnswers) {
    const int first = TextFit::PixelSize("woda", "Andika", true, 136, 34, 21, 4, 0.8);
    for (int name = 0; name < 5000; ++name) {
        TextFit::PixelSize(QString::number(name), "Andika", true, 136, 34, 21, 4, 0.8);
        ASSERT_LE(TextFit::Kept(), 4096);
    }
    EXPECT_EQ(TextFit::PixelSize("woda", "Andika", true, 136, 34, 21, 4, 0.8), first) << "asked again after a drop";
}

}  // namespace
}  // namespace ovra::test
