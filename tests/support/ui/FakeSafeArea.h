#pragma once

#include "platform/SafeArea.h"

/// A screen with a notch or rounded corners of the test's choosing (none at first).
class FakeSafeArea final : public SafeArea
{
    Q_OBJECT
public:
    QMargins margins() const override { return m_margins; }

    void setMargins(const QMargins &margins)
    {
        m_margins = margins;
        emit marginsChanged();
    }

private:
    QMargins m_margins;
};
