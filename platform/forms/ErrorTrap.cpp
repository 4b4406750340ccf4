#include "platform/forms/ErrorTrap.h"

#include "platform/forms/Responder.h"

#include <cstdlib>

namespace platform {

namespace {

EndFunction& endFunction()
{
    static EndFunction end;
    return end;
}

bool& endRequested()
{
    static bool requested = false;
    return requested;
}

// Turns whatever was thrown into a RunError; ProgramEnded passes through.
template <class Fn>
bool runCaught(Fn&& fn, RunError& caught)
{
    try {
        fn();
        return true;
    } catch (const ProgramEnded&) {
        throw;
    } catch (const RunAborted&) {
        throw;
    } catch (const RunError& e) {
        caught = e;
    } catch (const std::exception& e) {
        caught = RunError(51, ErrorDescription(51), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        caught = RunError(51, ErrorDescription(51));
    }
    return false;
}

} // namespace

QString ErrorDescription(int number) { return errorDescription(number); }

void Raise(int number, const QString& detail)
{
    QString text = ErrorDescription(number);
    if (!detail.isEmpty())
        text = text.isEmpty() ? detail : text + QStringLiteral(": ") + detail;
    throw RunError(number, text);
}

EndFunction SetEndProgram(EndFunction end)
{
    EndFunction previous = std::move(endFunction());
    endFunction() = std::move(end);
    return previous;
}

void EndProgram()
{
    if (endFunction())
        endFunction()();
    // The real end, also when a replaced function returned.
    if (endFunction())
        throw ProgramEnded{};
    std::exit(0);
}

bool ReportError(const QString& routine, const RunError& error)
{
    return responder().errorReport(routine, error);
}

bool Trap(const QString& routine, const std::function<void()>& body)
{
    RunError error(0, {});
    if (runCaught(body, error))
        return true;
    if (ReportError(routine, error))
        return false;
    EndProgram();
}

void TrapRetry(const QString& routine, std::initializer_list<std::function<void()>> steps)
{
    for (const auto& step : steps) {
        for (;;) {
            RunError error(0, {});
            if (runCaught(step, error))
                break;
            if (!ReportError(routine, error))
                EndProgram();
        }
    }
}

void RunHandler(const QString& routine, const std::function<void()>& handler)
{
    Trap(routine, handler);
}

namespace {
int depth = 0;
}

void FromEventLoop(const std::function<void()>& fn)
{
    struct Depth {
        Depth() { ++depth; }
        ~Depth() { --depth; }
    } inside;
    try {
        fn();
    } catch (const ProgramEnded&) {
        endRequested() = true;
    } catch (...) {
        // Handlers run trapped; nothing else may reach the event loop.
    }
}

int EventLoopDepth() { return depth; }

bool ProgramEndRequested() { return endRequested(); }
void ClearProgramEndRequest() { endRequested() = false; }

} // namespace platform
