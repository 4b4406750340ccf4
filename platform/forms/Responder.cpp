/*
 * Puts the program's questions to the user as Qt dialogs and lets another responder take their
 * place. MsgBox and InputBox settle the title and pass the call to responder(), which picks the
 * installed responder or, while `current` is null, the single DialogResponder. The error window is
 * kept in that DialogResponder, so setting it changes nothing for an installed replacement.
 */
#include "platform/forms/Responder.h"

#include "platform/forms/ErrorTrap.h"
#include "platform/forms/Form.h"
#include "platform/forms/ModalOwner.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace platform {

namespace {

// The program's own responder: real dialogs.
class DialogResponder : public Responder {
public:
    int msgBox(const QString& text, int style, const QString& title) override
    {
        QMessageBox box(ModalOwner());
        box.setWindowTitle(title);
        QString shown = text;
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        box.setText(shown);
        // The icon is one field, not separate flags: Exclamation (48) is Critical (16) plus
        // Question (32), so the whole field is compared. Style 292 = 4 + 32 + 256 gives the
        // question icon here, the YesNo buttons below and No as the default.
        switch (style & 0x70) {
        case MsgStyle::Critical: box.setIcon(QMessageBox::Critical); break;
        case MsgStyle::Question: box.setIcon(QMessageBox::Question); break;
        case MsgStyle::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MsgStyle::Information: box.setIcon(QMessageBox::Information); break;
        default: break;
        }
        struct B {
            const char* text;
            int answer;
            QMessageBox::ButtonRole role;
        };
        // Kept in the same order as `made`, so one index serves both. Where each button stands on
        // screen is Qt's choice, by role.
        std::vector<B> buttons;
        switch (style & 0x7) {
        case MsgStyle::OkCancel: buttons = {{"Aceptar", Answer::Ok, QMessageBox::AcceptRole}, {"Cancelar", Answer::Cancel, QMessageBox::RejectRole}}; break;
        case MsgStyle::AbortRetryIgnore: buttons = {{"Anular", Answer::Abort, QMessageBox::RejectRole}, {"Reintentar", Answer::Retry, QMessageBox::AcceptRole}, {"Omitir", Answer::Ignore, QMessageBox::AcceptRole}}; break;
        case MsgStyle::YesNoCancel: buttons = {{"Sí", Answer::Yes, QMessageBox::YesRole}, {"No", Answer::No, QMessageBox::NoRole}, {"Cancelar", Answer::Cancel, QMessageBox::RejectRole}}; break;
        case MsgStyle::YesNo: buttons = {{"Sí", Answer::Yes, QMessageBox::YesRole}, {"No", Answer::No, QMessageBox::NoRole}}; break;
        case MsgStyle::RetryCancel: buttons = {{"Reintentar", Answer::Retry, QMessageBox::AcceptRole}, {"Cancelar", Answer::Cancel, QMessageBox::RejectRole}}; break;
        default: buttons = {{"Aceptar", Answer::Ok, QMessageBox::AcceptRole}}; break;
        }
        std::vector<QPushButton*> made;
        for (const B& b : buttons)
            made.push_back(box.addButton(QString::fromUtf8(b.text), b.role));
        // DefaultButton3 wins if both bits are set. An index past the last button, such as the
        // third of a YesNo box, sets no default here.
        const size_t def = (style & MsgStyle::DefaultButton3) ? 2 : (style & MsgStyle::DefaultButton2) ? 1 : 0;
        if (def < made.size())
            box.setDefaultButton(made[def]);
        box.exec();
        // For buttons added by hand exec() returns no Answer value, so the pressed button is
        // looked up by pointer.
        for (size_t i = 0; i < made.size(); ++i)
            if (box.clickedButton() == made[i])
                return buttons[i].answer;
        // Closed by the title bar: the cancel answer where there is one.
        for (const B& b : buttons)
            if (b.answer == Answer::Cancel || b.answer == Answer::No)
                return b.answer;
        // Reached for the boxes with neither Cancel nor No: OkOnly gives Ok, AbortRetryIgnore
        // gives Abort.
        return buttons.front().answer;
    }

    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        bool ok = false;
        const QString text = QInputDialog::getText(ModalOwner(), title, prompt, QLineEdit::Normal, defaultText, &ok);
        // Cancelling gives a null QString, which isEmpty() cannot tell from an empty text that was
        // accepted.
        return ok ? text : QString();
    }

    void runModal(Form& form) override { form.waitUntilClosed(); }

    QString chooseOpenFile(const QString& title, const QString& folder, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(ModalOwner(), title, folder, filter);
    }

    QString chooseSaveFile(const QString& title, const QString& folder, const QString& filter) override
    {
        return QFileDialog::getSaveFileName(ModalOwner(), title, folder, filter);
    }

    QString chooseFolder(const QString& title, const QString& folder) override
    {
        return QFileDialog::getExistingDirectory(ModalOwner(), title, folder);
    }

    bool choosePrinter(QPrinter& printer, const QString& title) override
    {
        QPrintDialog dialog(&printer, ModalOwner());
        dialog.setWindowTitle(title);
        return dialog.exec() == QDialog::Accepted;
    }

    bool errorReport(const QString& routine, const RunError& error) override
    {
        if (errorWindow)
            return errorWindow(routine, error);
        QMessageBox box(ModalOwner());
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(QStringLiteral("Error Nº : %1").arg(error.number));
        // The three texts go in with one call, so a percent sign and digit inside the description
        // is not taken for the next placeholder.
        box.setText(QStringLiteral("La aplicación ha generado un error.\n\nNúmero: %1\nCausa: %2\nOrigen: %3\n%4")
                        .arg(error.number)
                        .arg(error.description, error.source, routine));
        QPushButton* retry = box.addButton(QStringLiteral("Reintentar"), QMessageBox::AcceptRole);
        box.addButton(QStringLiteral("Salir"), QMessageBox::RejectRole);
        box.exec();
        return box.clickedButton() == retry;
    }

    std::function<bool(const QString&, const RunError&)> errorWindow;
};

DialogResponder& programResponder()
{
    static DialogResponder r;
    return r;
}

// Not owned: whoever installs a responder keeps it alive until another, or nullptr, replaces it.
Responder* current = nullptr;

} // namespace

// Hiding the form ends the modal run, so the caller goes on at once; with nobody there to close
// it, waiting would not end.
void UnattendedResponder::runModal(Form& form) { form.hide(); }

void SetErrorWindow(std::function<bool(const QString& routine, const RunError& error)> show)
{
    programResponder().errorWindow = std::move(show);
}

QString DefaultTitle()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("Vericasta 3") : name;
}

Responder& responder() { return current ? *current : programResponder(); }

Responder* installResponder(Responder* r)
{
    // nullptr here means the program's own was in use; handing the returned value back to
    // installResponder restores the earlier state either way.
    Responder* previous = current;
    current = r;
    return previous;
}

int MsgBox(const QString& text, int style, std::optional<QString> title)
{
    // Only a missing title is replaced; an empty one that was given is passed on as it is.
    return responder().msgBox(text, style, title ? *title : DefaultTitle());
}

QString InputBox(const QString& prompt, std::optional<QString> title, const QString& defaultText)
{
    return responder().inputBox(prompt, title ? *title : DefaultTitle(), defaultText);
}

} // namespace platform
