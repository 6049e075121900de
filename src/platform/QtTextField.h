#pragma once

#include "platform/NativeTextField.h"

#include <QPointer>
#include <QSet>

#include <optional>

class EnterKeyLineEdit;
class QPlainTextEdit;
class QWidget;

/// @brief The native text field over the app's window: a line edit for answers, a multi-line
/// editor for notes, laid over the view at the logical screen position it is given.
///
/// The widget is made when the field is first shown or focused: the shell keeps a hidden field
/// from its start, and building a line edit lays out text and loads a font the home screen
/// does not need. Until then the settings are kept and applied to the widget once it exists.
class QtTextField final : public NativeTextField
{
    Q_OBJECT
public:
    QtTextField(bool multiline, QObject *parent);
    ~QtTextField() override;

    bool isMultiline() const override { return m_multiline; }
    void setAutoCorrect(bool enabled) override;
    void setTextStyle(int pixelSize, quint32 colour, bool bold, Qt::Alignment alignment) override;
    void setReturnKeyLabel(const QString &label) override;
    void setGeometry(const QRect &screenRect) override;
    QRect geometry() const override { return m_screenRect; }
    void setMaxLength(int characters) override;
    void setText(const QString &text) override;
    QString text() const override;
    void setVisible(bool visible) override;
    bool isVisible() const override;
    void setFocus() override;

    /// The app's key codes for Qt keys (13 Enter, 16777230 go/next, 16777238 Back); 0 for
    /// every other key, which the field does not report.
    static int appKeyCode(int qtKey);
    /// The widget on the view once made (tests look at it); nullptr before.
    QWidget *shownWidget() const { return widget(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct TextStyle
    {
        int pixelSize;
        quint32 colour;
        bool bold;
        Qt::Alignment alignment;
    };

    QWidget *widget() const;
    QWidget *ensureWidget();
    void applyAutoCorrect();
    void applyTextStyle();
    void applyReturnKeyLabel();
    void applyGeometry();

    QPointer<EnterKeyLineEdit> m_line;
    QPointer<QPlainTextEdit> m_multi;
    // The field as a plain object, for the event filter: events still reach it while the
    // widget is being destroyed, when it may no longer be cast to its own class.
    QPointer<QObject> m_filtered;
    bool m_made = false;
    QRect m_screenRect;
    bool m_hasGeometry = false;
    int m_maxLength = 0;
    std::optional<bool> m_autoCorrect;
    std::optional<TextStyle> m_style;
    std::optional<QString> m_returnKeyLabel;
    QString m_pendingText;
    /// The notes field's text after its last edit within the bound.
    QString m_accepted;
    bool m_multiline;
    /// Keys pressed while the field had the focus: only their release acts. The release of
    /// the Enter that opened the field (pressed on the window) must not move it on.
    QSet<int> m_touchesEnfoncees;
};
