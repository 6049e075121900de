#pragma once

#include <QLineEdit>

/// @brief A line edit that tells the input method what its action key does
/// (Qt::ImEnterKeyType), so that the on-screen keyboard labels it: a plain QLineEdit answers
/// nothing and the keyboard shows its default key.
class EnterKeyLineEdit final : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

    Qt::EnterKeyType enterKeyType() const { return m_enterKeyType; }
    void setEnterKeyType(Qt::EnterKeyType type);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    Qt::EnterKeyType m_enterKeyType = Qt::EnterKeyDefault;
};
