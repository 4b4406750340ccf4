#pragma once
// The program's own message boxes, for the length of a scope: each one is
// a real modal box, with its own event loop, answered with its default
// button by a user who reads it as soon as it shows. The press that set a
// message off meets what it meets in the program.
//
//     testsupport::RealMessages messages;
//     QTest::mousePress(button, Qt::LeftButton);   // its release is lost in the box
//     EXPECT_EQ(messages.answered(), QStringList{"..."});
#include "platform/forms/Responder.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

namespace testsupport {

class RealMessages {
public:
    RealMessages() : previous_(platform::installResponder(nullptr))
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            answered_ << box->text();
            if (QAbstractButton* button = box->defaultButton())
                button->click();
            else
                box->accept();
        });
        timer_.start();
    }
    ~RealMessages()
    {
        timer_.stop();
        platform::installResponder(previous_);
    }
    RealMessages(const RealMessages&) = delete;
    RealMessages& operator=(const RealMessages&) = delete;

    // The text of each box answered, in order.
    const QStringList& answered() const { return answered_; }

private:
    platform::Responder* previous_;
    QTimer timer_;
    QStringList answered_;
};

} // namespace testsupport
