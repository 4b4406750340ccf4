#pragma once
// Small stand-ins for the composite pickers and the rich-text box, known to
// the element files only by type name and late-bound properties. Each
// picker keeps its values as texts; every assignment is logged in order.
// The section picker behaves like the real one in one respect the file
// readers must cope with: setting its size resets its width.
#include "core/Subrut.h"
#include "platform/files/ReadFile.h"
#include "platform/forms/Control.h"
#include "platform/forms/ErrorTrap.h"
#include "platform/text/Cp1252.h"

#include <QMap>
#include <QStringList>
#include <QWidget>

namespace standin {

inline QStringList& SetLog()
{
    static QStringList log;
    return log;
}

class Picker : public platform::Control {
public:
    QString value(const char* property) const { return values_.value(QString::fromLatin1(property).toLower()); }
    void put(const char* property, const QString& v) { values_[QString::fromLatin1(property).toLower()] = v; }

protected:
    explicit Picker(QStringList properties) : properties_(std::move(properties)) {}
    QWidget* makeWidget(QWidget* parent) override { return new QWidget(parent); }
    bool readProperty(const platform::PropertyRef& p, QString& v) const override
    {
        if (!p.hasItem && p.member.isEmpty() && properties_.contains(p.name, Qt::CaseInsensitive)) {
            v = values_.value(p.name.toLower());
            return true;
        }
        return Control::readProperty(p, v);
    }
    bool writeProperty(const platform::PropertyRef& p, const QString& v) override
    {
        if (p.hasItem || !p.member.isEmpty() || !properties_.contains(p.name, Qt::CaseInsensitive))
            return Control::writeProperty(p, v);
        SetLog() << name() + u'.' + p.name + u'=' + v;
        values_[p.name.toLower()] = v;
        return true;
    }

    QStringList properties_;
    QMap<QString, QString> values_;
};

class UCNumDiam : public Picker {
public:
    UCNumDiam() : Picker({"NumBarras", "Diametro"}) {}
    QString typeName() const override { return QStringLiteral("UCNumDiam"); }
};

class UCNumDiamSep : public Picker {
public:
    UCNumDiamSep() : Picker({"NumBarras", "Diametro", "Separacion"}) {}
    QString typeName() const override { return QStringLiteral("UCNumDiamSep"); }
};

class UCZapatas : public Picker {
public:
    UCZapatas() : Picker({"NumBarras", "Diametro", "Separacion"}) {}
    QString typeName() const override { return QStringLiteral("UCZapatas"); }
};

class UCMallazo : public Picker {
public:
    UCMallazo() : Picker({"Diametro", "Separacion"}) {}
    QString typeName() const override { return QStringLiteral("UCMallazo"); }
};

class UCPerfil : public Picker {
public:
    UCPerfil() : Picker({"Num", "Perfil", "Ancho", "Canto", "Area", "Ix", "Iy", "Tamano"}) {}
    QString typeName() const override { return QStringLiteral("UCPerfil"); }

protected:
    bool writeProperty(const platform::PropertyRef& p, const QString& v) override
    {
        const bool done = Picker::writeProperty(p, v);
        // A new size brings its own width (here: ten times the size).
        if (p.name.compare(QLatin1String("Tamano"), Qt::CaseInsensitive) == 0) {
            QString t = v;
            values_[QStringLiteral("ancho")] = QString::number(core::ValPunto(t) * 10);
        }
        return done;
    }
};

// Setting FileName loads the file's text; a missing file is error 53.
class RichTextBox : public platform::Control {
public:
    QString typeName() const override { return QStringLiteral("RichTextBox"); }
    QString loaded;
    QString fileName;

protected:
    QWidget* makeWidget(QWidget* parent) override { return new QWidget(parent); }
    bool writeProperty(const platform::PropertyRef& p, const QString& v) override
    {
        if (!p.is("FileName"))
            return Control::writeProperty(p, v);
        loaded = platform::decodeCp1252(platform::readFileBytes(v));
        fileName = v;
        return true;
    }
};

} // namespace standin
