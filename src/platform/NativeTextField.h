#pragma once

#include <QObject>
#include <QRect>
#include <QString>

/// @brief A text field drawn by the system above the app, with the soft keyboard. It reports
/// key releases (with the key codes the app knows: 13 Enter, 16777230 go/next, 16777238 Back),
/// the loss of focus and the closing of the keyboard.
class NativeTextField : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isMultiline() const = 0;
    virtual void setAutoCorrect(bool enabled) = 0;
    /// Font size in pixels, colour 0xRRGGBB, bold, alignment (left or centre).
    virtual void setTextStyle(int pixelSize, quint32 colour, bool bold,
                              Qt::Alignment alignment) = 0;
    virtual void setReturnKeyLabel(const QString &label) = 0;
    /// Geometry in pixels of the app's logical screen.
    virtual void setGeometry(const QRect &screenRect) = 0;
    virtual QRect geometry() const = 0;
    virtual void setMaxLength(int characters) = 0;
    virtual void setText(const QString &text) = 0;
    virtual QString text() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool isVisible() const = 0;
    /// Gives the field the focus, which brings up the soft keyboard.
    virtual void setFocus() = 0;

signals:
    void keyReleased(int keyCode);
    void focusLost();
    void keyboardClosed();
    /// Typed or pasted text went past the maximum length: what was over it was not taken.
    /// `charactersLeftOut` counts them, 0 when the field cannot tell.
    void maxLengthReached(qsizetype charactersLeftOut);
};

/// @brief Makes native text fields (the device's, or fakes in tests).
class NativeTextFieldFactory
{
public:
    virtual ~NativeTextFieldFactory() = default;
    virtual NativeTextField *create(bool multiline, QObject *parent) = 0;
};
