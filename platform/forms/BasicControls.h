#pragma once
// Text box, label, command button, check box, option button and frame.
#include "platform/forms/Control.h"

class QLineEdit;
class QPlainTextEdit;
class QLabel;
class QPushButton;
class QCheckBox;
class QRadioButton;
class QGroupBox;

namespace platform {

// Change: the text changed, at every key the user types, or assigned from
// code to a text that is not the number the box holds in another format
// ("2,50" set to "2.50" raises nothing; see platform::sameNumber).
// ValueEntered: the value is whole: a typed value once the user leaves the
// box, presses Return or Tab in it, or presses a button of its window; a
// text set from code at once, after its Change. Rules that rewrite other
// boxes or ask the user run on ValueEntered, so that a half-typed value
// never sets them off.
class TextBox : public Control {
public:
    QString typeName() const override { return QStringLiteral("TextBox"); }
    QString text() const { return text_; }
    void setText(const QString& text);
    void onValueEntered(Handler h) { on(QStringLiteral("ValueEntered"), std::move(h)); }
    // Whether the user typed a value the box has not yet entered.
    bool typing() const override { return typing_; }
    // Enters the typed value (raises ValueEntered) when there is one.
    void finishTyping() override;
    bool locked() const { return locked_; }
    void setLocked(bool on);
    // A multi-line box shows a text longer than any description or note
    // (see platform::shownPart) only from its beginning, with
    // platform::cutNotice(), and then takes no edits; Text is still all of it.
    bool shownCut() const { return cut_; }
    // Multi-line box (CR LF line breaks in Text); set while building.
    void setMultiLine(bool on);
    bool multiLine() const { return multi_; }
    void setMaxLength(int length);
    void selectAll();
    QLineEdit* lineEdit() const;        // nullptr for a multi-line box
    QPlainTextEdit* textEdit() const;   // nullptr for a single-line box

protected:
    QWidget* makeWidget(QWidget* parent) override;
    bool readProperty(const PropertyRef& p, QString& value) const override;
    bool writeProperty(const PropertyRef& p, const QString& value) override;

private:
    void showText();
    void userEdited(const QString& shown);
    void watchTyping(QWidget* box);
    QString text_;
    bool typing_ = false;
    bool locked_ = false;
    bool multi_ = false;
    bool showing_ = false;
    bool cut_ = false;
    int maxLength_ = 0;
};

// The event that tells a control's value is whole: ValueEntered for a text
// box, Click (a pick, a tick) for the others.
QString EnteredEvent(const Control& control);

// Change: caption really changed. Click, DblClick: mouse.
class Label : public Control {
public:
    QString typeName() const override { return QStringLiteral("Label"); }
    QString caption() const { return caption_; }
    void setCaption(const QString& text);
    // 0 left, 1 right, 2 centre.
    void setAlignment(int alignment);
    void setWordWrap(bool on);
    void setForeColor(long color);
    void setBorder(bool on);
    QLabel* label() const;

protected:
    QWidget* makeWidget(QWidget* parent) override;
    bool readProperty(const PropertyRef& p, QString& value) const override;
    bool writeProperty(const PropertyRef& p, const QString& value) override;

private:
    QString caption_;
};

// Click: pressed by the user or click() from code.
class CommandButton : public Control {
public:
    QString typeName() const override { return QStringLiteral("CommandButton"); }
    QString caption() const;
    void setCaption(const QString& text);
    void click();
    void setDefault(bool on);
    QPushButton* button() const;

protected:
    QWidget* makeWidget(QWidget* parent) override;
    bool readProperty(const PropertyRef& p, QString& value) const override;
    bool writeProperty(const PropertyRef& p, const QString& value) override;
};

// Value 0 unchecked, 1 checked, 2 grey (code only). Click: value changed;
// a user click goes 0 -> 1, 1 -> 0, 2 -> 0.
class CheckBox : public Control {
public:
    QString typeName() const override { return QStringLiteral("CheckBox"); }
    int value() const { return value_; }
    void setValue(int value);         // error 380 outside 0..2
    QString caption() const;
    void setCaption(const QString& text);
    QCheckBox* checkBox() const;

protected:
    QWidget* makeWidget(QWidget* parent) override;
    bool readProperty(const PropertyRef& p, QString& value) const override;
    bool writeProperty(const PropertyRef& p, const QString& value) override;

private:
    void show();
    int value_ = 0;
};

// Option buttons form one group per container (frame, picture, window).
// Setting Value True clears the others of the group silently and raises
// Click on this one when it was not set already. Setting False raises
// nothing.
class OptionButton : public Control {
public:
    QString typeName() const override { return QStringLiteral("OptionButton"); }
    bool value() const { return value_; }
    void setValue(bool on);
    QString caption() const;
    void setCaption(const QString& text);
    QRadioButton* radio() const;

protected:
    QWidget* makeWidget(QWidget* parent) override;
    bool readProperty(const PropertyRef& p, QString& value) const override;
    bool writeProperty(const PropertyRef& p, const QString& value) override;

private:
    void show();
    bool value_ = false;
};

// A captioned container.
class Frame : public Control {
public:
    QString typeName() const override { return QStringLiteral("Frame"); }
    QString caption() const;
    void setCaption(const QString& text);
    QGroupBox* box() const;

protected:
    QWidget* makeWidget(QWidget* parent) override;
    bool readProperty(const PropertyRef& p, QString& value) const override;
    bool writeProperty(const PropertyRef& p, const QString& value) override;
};

} // namespace platform
