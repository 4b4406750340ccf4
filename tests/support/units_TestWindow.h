#pragma once
// A window made of the controls a test lists, under any name, for the unit
// routines that work on windows by control names.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QString>

#include <functional>
#include <vector>

namespace testsupport {

class UnitsTestWindow : public platform::Form {
public:
    struct Item {
        enum Kind { Text, Label, Combo } kind;
        QString name;
        int index;
        QString value;   // text or caption
    };

    UnitsTestWindow(const QString& name, std::vector<Item> items) : Form(name), items_(std::move(items)) {}
    ~UnitsTestWindow() override
    {
        if (isLoaded())
            unload();
    }

    QString text(const QString& name, int index = -1) { return control(name, index).get(QStringLiteral("Text")); }
    bool visible(const QString& name, int index) { return control(name, index).visible(); }
    // Change events raised on text boxes, by "name(index)".
    QStringList changes;

protected:
    void build() override
    {
        for (const Item& item : items_) {
            switch (item.kind) {
            case Item::Text: {
                auto* box = create<platform::TextBox>(item.name, item.index);
                box->setText(item.value);
                const QString id = QStringLiteral("%1(%2)").arg(item.name).arg(item.index);
                box->onChange([this, id] { changes << id; });
                break;
            }
            case Item::Label:
                create<platform::Label>(item.name, item.index)->setCaption(item.value);
                break;
            case Item::Combo:
                create<platform::ComboBox>(item.name, item.index);
                break;
            }
        }
    }

private:
    std::vector<Item> items_;
};

} // namespace testsupport
