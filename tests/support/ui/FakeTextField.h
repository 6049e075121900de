#pragma once

#include "platform/NativeTextField.h"

#include <QList>
#include <QPointer>

/// A native text field the test types into: it records what the app set and lets the test
/// release keys, take the focus away or close the keyboard.
class FakeTextField final : public NativeTextField
{
    Q_OBJECT
public:
    FakeTextField(bool multiline, QObject *parent) : NativeTextField(parent), m_multiline(multiline)
    {}

    bool isMultiline() const override { return m_multiline; }
    void setAutoCorrect(bool enabled) override { autoCorrect = enabled; }
    void setTextStyle(int pixelSize, quint32 colour, bool isBold, Qt::Alignment align) override
    {
        fontSize = pixelSize;
        textColour = colour;
        bold = isBold;
        alignment = align;
    }
    void setReturnKeyLabel(const QString &label) override { returnKeyLabel = label; }
    void setGeometry(const QRect &screenRect) override { m_geometry = screenRect; }
    QRect geometry() const override { return m_geometry; }
    void setMaxLength(int characters) override { maxLength = characters; }
    void setText(const QString &text) override
    {
        m_text = maxLength > 0 ? text.left(maxLength) : text;
    }
    QString text() const override { return m_text; }
    void setVisible(bool visible) override { m_visible = visible; }
    bool isVisible() const override { return m_visible; }
    void setFocus() override { focused = true; }

    // What the user does.
    void type(const QString &text)
    {
        setText(text);
        if (maxLength > 0 && text.size() > maxLength)
            emit maxLengthReached(text.size() - maxLength);
    }
    void releaseKey(int code) { emit keyReleased(code); }
    void loseFocus()
    {
        focused = false;
        emit focusLost();
    }
    void closeKeyboard() { emit keyboardClosed(); }

    bool autoCorrect = false;
    int fontSize = 0;
    quint32 textColour = 0;
    bool bold = false;
    Qt::Alignment alignment;
    QString returnKeyLabel;
    int maxLength = 0;
    bool focused = false;

private:
    QRect m_geometry;
    QString m_text;
    bool m_visible = false;
    bool m_multiline;
};

/// Makes FakeTextFields and keeps track of them (the newest is the one on screen).
class FakeTextFieldFactory final : public NativeTextFieldFactory
{
public:
    NativeTextField *create(bool multiline, QObject *parent) override
    {
        auto *field = new FakeTextField(multiline, parent);
        created.append(field);
        return field;
    }
    FakeTextField *current() const { return created.isEmpty() ? nullptr : created.last().data(); }
    QList<QPointer<FakeTextField>> created;
};
