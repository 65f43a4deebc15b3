#pragma once

#include "poll_until.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// Acts on a modal dialog once the code under test shows it: a timer looks every
// 10 ms for an active modal window of the wanted kind and then runs the action on
// it, from inside the dialog's own event loop. A dialog that does not come within
// 5 seconds fails the test, and the modal window then open is rejected so that the
// test ends instead of hanging. Actions still waiting when the test ends fail it.
class ModalDriver : public ::testing::Test {
protected:
    template <class Dialog>
    void whenShown(std::function<void(Dialog *)> act)
    {
        auto *timer = new QTimer;
        pending_.push_back(timer);
        auto tries = std::make_shared<int>(0);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, tries, act] {
            if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
                dialog && dialog->isVisible()) {
                timer->stop();
                timer->deleteLater();
                act(dialog);
                return;
            }
            if (++*tries > 500) {
                timer->stop();
                timer->deleteLater();
                ADD_FAILURE() << "the expected dialog was not shown";
                if (auto *open = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                    open->reject();
            }
        });
        timer->start(10);
    }

    void TearDown() override
    {
        for (const QPointer<QTimer> &timer : pending_)
            if (timer && timer->isActive()) {
                ADD_FAILURE() << "a dialog action was still waiting at the end of the test";
                delete timer;
            }
        pending_.clear();
    }

    // The widget that has the keyboard focus inside the dialog, where the user's
    // keys go; the test fails when the dialog has not got the focus in a long while
    // (a dialog gets it back only after the one it showed has closed).
    static QWidget *focusIn(QWidget *dialog)
    {
        const auto focusInDialog = [dialog] {
            QWidget *focus = QApplication::focusWidget();
            return focus && (focus == dialog || dialog->isAncestorOf(focus));
        };
        const bool focused = QTest::qWaitFor(focusInDialog, generousWaitMs);
        EXPECT_TRUE(focused) << "the dialog has no focus";
        return focused ? QApplication::focusWidget() : dialog;
    }

private:
    std::vector<QPointer<QTimer>> pending_;
};
