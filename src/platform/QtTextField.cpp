#include "platform/QtTextField.h"

#include "platform/BoundedInsertion.h"
#include "platform/EnterKeyLineEdit.h"

#include "platform/Stage.h"
#include "platform/TextBox.h"

#include <QEvent>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QPlainTextEdit>

namespace {
QGraphicsView *stageView()
{
    Stage *stage = Stage::instance();
    if (!stage || stage->scene()->views().isEmpty())
        return nullptr;
    return stage->scene()->views().constFirst();
}
} // namespace

QtTextField::QtTextField(bool multiline, QObject *parent)
    : NativeTextField(parent), m_multiline(multiline)
{}

QtTextField::~QtTextField()
{
    if (QWidget *w = widget()) {
        w->removeEventFilter(this);
        w->deleteLater();
    }
}

QWidget *QtTextField::widget() const
{
    if (m_multiline)
        return m_multi.data();
    return m_line.data();
}

QWidget *QtTextField::ensureWidget()
{
    if (m_made)
        return widget();
    m_made = true;
    QGraphicsView *view = stageView();
    QWidget *host = view ? view->viewport() : nullptr;
    if (m_multiline) {
        m_multi = new QPlainTextEdit(host);
        m_filtered = m_multi.data();
        m_multi->setFrameShape(QFrame::NoFrame);
        m_multi->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_multi->installEventFilter(this);
        connect(m_multi, &QPlainTextEdit::textChanged, this, [this] {
            const QString now = m_multi->toPlainText();
            if (m_maxLength <= 0 || now.size() <= m_maxLength) {
                m_accepted = now;
                return;
            }
            // What was pasted or typed is shortened, never the note around it.
            const BoundedInsertion fitted = BoundedInsertion::fit(m_accepted, now, m_maxLength);
            {
                QSignalBlocker block(m_multi);
                m_multi->setPlainText(fitted.text);
                QTextCursor cursor = m_multi->textCursor();
                cursor.setPosition(int(fitted.cursor));
                m_multi->setTextCursor(cursor);
            }
            m_accepted = fitted.text;
            emit maxLengthReached(fitted.leftOut);
        });
    } else {
        m_line = new EnterKeyLineEdit(host);
        m_filtered = m_line.data();
        m_line->setFrame(false);
        m_line->installEventFilter(this);
        connect(m_line, &QLineEdit::inputRejected, this, [this] {
            if (m_maxLength > 0 && m_line->text().size() >= m_maxLength)
                emit maxLengthReached(0);
        });
    }
    QWidget *w = widget();
    w->setAttribute(Qt::WA_InputMethodEnabled);
    w->setStyleSheet(QStringLiteral("background: transparent;"));
    w->hide();
    if (QInputMethod *im = QGuiApplication::inputMethod())
        connect(im, &QInputMethod::visibleChanged, this, [this, im] {
            if (!im->isVisible() && isVisible())
                emit keyboardClosed();
        });
    applyAutoCorrect();
    applyTextStyle();
    applyReturnKeyLabel();
    applyGeometry();
    setMaxLength(m_maxLength);
    setText(m_pendingText);
    m_pendingText.clear();
    return w;
}

int QtTextField::appKeyCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Go:
    case Qt::Key_Tab:
        return 16777230;
    case Qt::Key_Back:
        return 16777238;
    default:
        // Another key has no code of the app's: passed on, Page Up (Qt's 16777238) would be
        // taken for Back.
        return 0;
    }
}

bool QtTextField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched && watched == m_filtered) {
        if (event->type() == QEvent::KeyRelease) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (!m_touchesEnfoncees.remove(key))
                return NativeTextField::eventFilter(watched, event);
            if (const int code = appKeyCode(key))
                emit keyReleased(code);
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            m_touchesEnfoncees.insert(key);
            // Tab would move the focus out of the field; it acts as the action key instead.
            if (key == Qt::Key_Tab && !m_multiline)
                return true;
            // Escape in an answer closes the field as the soft keyboard's own key does, and
            // goes no further: the page stays. In the notes editor it reaches the page, which
            // closes the editor. A phone's back key is Escape.
            if ((key == Qt::Key_Escape || key == Qt::Key_Back) && !m_multiline) {
                emit keyboardClosed();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            m_touchesEnfoncees.clear();
            emit focusLost();
        }
    }
    return NativeTextField::eventFilter(watched, event);
}

void QtTextField::setAutoCorrect(bool enabled)
{
    m_autoCorrect = enabled;
    applyAutoCorrect();
}

void QtTextField::applyAutoCorrect()
{
    if (QWidget *w = widget(); w && m_autoCorrect)
        w->setInputMethodHints(*m_autoCorrect ? Qt::ImhNone : Qt::ImhNoPredictiveText);
}

void QtTextField::setTextStyle(int pixelSize, quint32 colour, bool bold, Qt::Alignment alignment)
{
    m_style = TextStyle{pixelSize, colour, bold, alignment};
    applyTextStyle();
}

void QtTextField::applyTextStyle()
{
    QWidget *w = widget();
    if (!w || !m_style)
        return;
    // Typed text is in the app's text font, like the texts around it.
    TextBox::Format format;
    format.size = m_style->pixelSize;
    format.bold = m_style->bold;
    w->setFont(TextBox::fontFor(format));
    const QString css = QStringLiteral("background: white; color: #%1;")
                            .arg(m_style->colour & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    w->setStyleSheet(css);
    if (m_line)
        m_line->setAlignment(m_style->alignment | Qt::AlignVCenter);
}

void QtTextField::setReturnKeyLabel(const QString &label)
{
    m_returnKeyLabel = label;
    applyReturnKeyLabel();
}

void QtTextField::applyReturnKeyLabel()
{
    if (!m_line || !m_returnKeyLabel)
        return;
    Qt::EnterKeyType type = Qt::EnterKeyDefault;
    if (*m_returnKeyLabel == QLatin1String("go"))
        type = Qt::EnterKeyGo;
    else if (*m_returnKeyLabel == QLatin1String("suivant"))
        type = Qt::EnterKeyNext;
    else if (*m_returnKeyLabel == QLatin1String("ok"))
        type = Qt::EnterKeyDone;
    m_line->setEnterKeyType(type);
}

void QtTextField::setGeometry(const QRect &screenRect)
{
    m_screenRect = screenRect;
    m_hasGeometry = true;
    applyGeometry();
}

void QtTextField::applyGeometry()
{
    QWidget *w = widget();
    QGraphicsView *view = stageView();
    if (!w || !view || !m_hasGeometry)
        return;
    const QPoint topLeft = view->mapFromScene(QPointF(m_screenRect.topLeft()));
    const QPoint bottomRight = view->mapFromScene(
        QPointF(m_screenRect.x() + m_screenRect.width(), m_screenRect.y() + m_screenRect.height()));
    w->setGeometry(QRect(topLeft, bottomRight - QPoint(1, 1)));
}

void QtTextField::setMaxLength(int characters)
{
    m_maxLength = characters;
    if (m_line)
        m_line->setMaxLength(characters > 0 ? characters : 32767);
}

void QtTextField::setText(const QString &text)
{
    const QString bounded = m_maxLength > 0 ? text.left(m_maxLength) : text;
    if (m_line)
        m_line->setText(bounded);
    else if (m_multi)
        m_multi->setPlainText(bounded);
    else
        m_pendingText = bounded;
}

QString QtTextField::text() const
{
    if (m_line)
        return m_line->text();
    if (m_multi)
        return m_multi->toPlainText();
    return m_pendingText;
}

void QtTextField::setVisible(bool visible)
{
    QWidget *w = visible ? ensureWidget() : widget();
    if (w) {
        w->setVisible(visible);
        if (visible)
            w->raise();
    }
}

bool QtTextField::isVisible() const
{
    QWidget *w = widget();
    return w && w->isVisible();
}

void QtTextField::setFocus()
{
    if (QWidget *w = ensureWidget()) {
        w->setFocus(Qt::OtherFocusReason);
        // The caret goes after the text, where the user goes on writing.
        if (m_line)
            m_line->end(false);
        else if (m_multi)
            m_multi->moveCursor(QTextCursor::End);
        if (QInputMethod *im = QGuiApplication::inputMethod())
            im->show();
    }
}
