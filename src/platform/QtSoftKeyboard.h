#pragma once

#include "platform/SoftKeyboard.h"

/// @brief The keyboard Qt reports (QInputMethod::keyboardRectangle, in window coordinates),
/// brought into the stage's coordinates.
///
/// For the acceptance run on a desktop, which has no on-screen keyboard, the environment
/// variable PERMISD_CLAVIER_SIMULE=<height> plays one: a band that high across the bottom of
/// the window while a text field of the app has the focus. It only moves the page; a value
/// that is not a height between 1 and 2000 is ignored.
class QtSoftKeyboard final : public SoftKeyboard
{
    Q_OBJECT
public:
    explicit QtSoftKeyboard(QObject *parent = nullptr);

    QRectF area() const override;

    /// The simulated keyboard's height the variable asks for; 0 when none.
    static int simulatedHeight(const QByteArray &value);

private:
    QRectF simulatedArea() const;

    int m_simulated = 0;
};
