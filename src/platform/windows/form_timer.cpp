/*
 * Ties each timeout to the window's procedure, asking the registry first whether it is waiting.
 */
#include "form_timer.h"

#include "forms.h"

#include <utility>

FormTimer::FormTimer(const Forms &forms, std::function<void()> procedure)
{
    connect(this, &QTimer::timeout, this, [&forms, procedure = std::move(procedure)] {
        if (!forms.waiting())
            procedure();
    });
}
