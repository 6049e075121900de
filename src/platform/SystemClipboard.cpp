#include "platform/SystemClipboard.h"

#include "platform/DebugTrace.h"

#include <QClipboard>
#include <QGuiApplication>

namespace SystemClipboard {
void copy(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        DebugTrace::write(QStringLiteral("no clipboard to copy to"));
        return;
    }
    clipboard->setText(text);
}

QString text()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text() : QString();
}
} // namespace SystemClipboard
