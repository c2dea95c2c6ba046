/*
 * Moves the strings and the callback into the fields.
 */
#include "ui/shell/MenuAction.h"

namespace ovra {

MenuAction::MenuAction(QString icon, QString caption, VoidMethod action, QObject* parent)
    : QObject(parent), icon_(std::move(icon)), caption_(std::move(caption)), action_(std::move(action)) {}

}  // namespace ovra
