#include "platform/QtSoftKeyboard.h"

#include "platform/Stage.h"

#include <QGraphicsView>
#include <QGuiApplication>
#include <QInputMethod>
#include <QWidget>

namespace {
QGraphicsView *stageView()
{
    Stage *stage = Stage::instance();
    if (!stage || stage->scene()->views().isEmpty())
        return nullptr;
    return stage->scene()->views().constFirst();
}

bool textFieldFocused(const QGraphicsView *view)
{
    auto *focused = qobject_cast<QWidget *>(QGuiApplication::focusObject());
    return focused && view && focused != view && view->isAncestorOf(focused) &&
           focused->testAttribute(Qt::WA_InputMethodEnabled);
}
} // namespace

QtSoftKeyboard::QtSoftKeyboard(QObject *parent)
    : SoftKeyboard(parent), m_simulated(simulatedHeight(qgetenv("PERMISD_CLAVIER_SIMULE")))
{
    QInputMethod *input = QGuiApplication::inputMethod();
    connect(input, &QInputMethod::keyboardRectangleChanged, this, &SoftKeyboard::areaChanged);
    connect(input, &QInputMethod::visibleChanged, this, &SoftKeyboard::areaChanged);
    if (m_simulated > 0)
        connect(qApp, &QGuiApplication::focusObjectChanged, this, &SoftKeyboard::areaChanged);
}

int QtSoftKeyboard::simulatedHeight(const QByteArray &value)
{
    bool ok = false;
    const int height = value.trimmed().toInt(&ok);
    return ok && height >= 1 && height <= 2000 ? height : 0;
}

QRectF QtSoftKeyboard::simulatedArea() const
{
    QGraphicsView *view = stageView();
    if (!textFieldFocused(view))
        return {};
    const QRect window = view->viewport()->rect();
    const QRect band(0, window.height() - qMin(m_simulated, window.height()), window.width(),
                     qMin(m_simulated, window.height()));
    return view->mapToScene(band).boundingRect();
}

QRectF QtSoftKeyboard::area() const
{
    if (m_simulated > 0)
        return simulatedArea();
    QInputMethod *input = QGuiApplication::inputMethod();
    QGraphicsView *view = stageView();
    if (!input->isVisible() || !view)
        return {};
    const QRectF rect = input->keyboardRectangle();
    if (rect.isEmpty())
        return {};
    // Window coordinates: the view fills the window.
    const QPoint topLeft = view->viewport()->mapFrom(view->window(), rect.topLeft().toPoint());
    return view->mapToScene(QRect(topLeft, rect.size().toSize())).boundingRect();
}
