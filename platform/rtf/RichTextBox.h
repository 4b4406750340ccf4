#pragma once
// The rich-text box as a control of the window layer (type "RichTextBox").
// It loads and saves RTF files, shows them through our own reader, places
// the caret by character index and prints all or the selection. Change is
// raised when a load or an assignment changes what the box holds, and for
// every edit by the user; Click when the user clicks in its text, with the
// caret already at the clicked place.
#include "platform/forms/Control.h"

#include <QByteArray>
#include <QColor>

class QPrinter;

namespace platform {

class RichTextEdit;

class RichTextBox : public Control {
public:
    QString typeName() const override { return QStringLiteral("RichTextBox"); }
    RichTextEdit* edit() const;

    // Raise platform::RunError on failure, leaving the box or the file as it was.
    void loadFile(const QString& path);
    void saveFile(const QString& path) const;

    QByteArray textRtf() const;
    void setTextRtf(const QByteArray& rtf);
    QString text() const;               // paragraphs separated by CR LF
    void setText(const QString& text);

    int selStart() const;
    void setSelStart(int position);
    int selLength() const;
    void setSelLength(int length);

    bool locked() const;
    void setLocked(bool on);
    int rightMargin() const { return rightMargin_; }
    void setRightMargin(int twips);
    void setBackColor(const QColor& colour);

    void selPrint(QPrinter& printer) const;

protected:
    QWidget* makeWidget(QWidget* parent) override;
    bool readProperty(const PropertyRef& p, QString& value) const override;
    bool writeProperty(const PropertyRef& p, const QString& value) override;

private:
    int rightMargin_ = 0;
    QString fileName_;
};

} // namespace platform
