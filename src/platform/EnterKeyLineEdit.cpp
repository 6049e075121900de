#include "platform/EnterKeyLineEdit.h"

#include <QGuiApplication>
#include <QInputMethod>

void EnterKeyLineEdit::setEnterKeyType(Qt::EnterKeyType type)
{
    if (type == m_enterKeyType)
        return;
    m_enterKeyType = type;
    // An open keyboard reads it again.
    if (hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImEnterKeyType);
}

QVariant EnterKeyLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnterKeyType)
        return int(m_enterKeyType);
    return QLineEdit::inputMethodQuery(query);
}
