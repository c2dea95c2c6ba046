/*
 * Builds two screens that register with the home menu as they are constructed, so View_Menu has to
 * be there before them. Sections added later reach the QML through the change signal.
 */
#include "ui/shell/InfoViews.h"

#include "ui/shell/View_Menu.h"

namespace ovra {

View_Presentation::View_Presentation()
    : View({.qml = "Ovra/Ui/shell/GuideScreen.qml", .title = "Przewodnik"_pl, .icon = "guide"}) {
    View_Menu::Instance()->Register(*this, {.page = HomeModule::Page::Second});
}

View_ZORLIK::View_ZORLIK() : View({.qml = "Ovra/Ui/shell/AboutScreen.qml", .title = "O aplikacji"_pl, .icon = "info"}) {
    View_Menu::Instance()->Register(*this, {.page = HomeModule::Page::Second});
}

void View_ZORLIK::AddSection(const QString& qml, QObject* model) {
    sections_.append(QVariantMap{{"qml", qml}, {"model", QVariant::fromValue(model)}});
    emit sectionsChanged();
}

}  // namespace ovra
