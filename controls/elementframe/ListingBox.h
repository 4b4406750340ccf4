#pragma once
// The rich-text box of an element window: its FileName property loads the
// element's listing fragment, as the element-file routines set it.
#include "platform/rtf/RichTextBox.h"

namespace controls {

class ListingBox : public platform::RichTextBox {
protected:
    bool readProperty(const platform::PropertyRef& p, QString& value) const override
    {
        if (p.is("FileName")) {
            value = fileName_;
            return true;
        }
        return RichTextBox::readProperty(p, value);
    }
    bool writeProperty(const platform::PropertyRef& p, const QString& value) override
    {
        if (p.is("FileName")) {
            loadFile(value);
            fileName_ = value;
            return true;
        }
        return RichTextBox::writeProperty(p, value);
    }

private:
    QString fileName_;
};

} // namespace controls
