#pragma once
// Answers whatever a window asks while a test looks at something else (how
// it looks, where the focus goes): No to a yes/no question, Cancel to any
// other message, "Retry" to an error report, which it records.
#include "platform/RunError.h"
#include "platform/forms/Responder.h"

#include <QStringList>

namespace testsupport {

class AnswersAnything : public platform::UnattendedResponder {
public:
    AnswersAnything() : previous_(platform::installResponder(this)) {}
    ~AnswersAnything() override { platform::installResponder(previous_); }
    AnswersAnything(const AnswersAnything&) = delete;
    AnswersAnything& operator=(const AnswersAnything&) = delete;

    QStringList errors;

    int msgBox(const QString&, int style, const QString&) override
    {
        const int buttons = style & 7;
        return buttons == platform::MsgStyle::YesNo || buttons == platform::MsgStyle::YesNoCancel
            ? platform::Answer::No
            : platform::Answer::Cancel;
    }
    bool errorReport(const QString& routine, const platform::RunError& error) override
    {
        errors << routine + QStringLiteral(": ") + error.description;
        return true;
    }

private:
    platform::Responder* previous_;
};

} // namespace testsupport
