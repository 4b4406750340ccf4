#pragma once
// The shared instance of every window class, keyed by form name (without
// regard to case), and the collection of loaded windows.
//
// Window classes are registered once by name (the program does it in one
// place), so that code holding only a name (menu codes, the converter, an
// opener's name) can reach the window:
//     Forms::registerClass<frmVigHorm>(QStringLiteral("frmVigHorm"));
//     Forms::instance(QStringLiteral("FRMVIGHORM"))->show();
// Code that knows the class uses Forms::instance<T>() / Forms::get<T>().
#include "platform/forms/Form.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <memory>
#include <map>
#include <typeindex>
#include <vector>

namespace platform {

class Forms {
public:
    using Factory = std::function<std::unique_ptr<Form>()>;

    static void registerClass(const QString& name, Factory factory);
    template <class F>
    static void registerClass(const QString& name)
    {
        registerClass(name, [] { return std::unique_ptr<Form>(new F()); });
        typeNames()[std::type_index(typeid(F))] = name;
    }
    static bool isRegistered(const QString& name);
    // Every registered name as it was registered, sorted.
    static QStringList registeredNames();

    // The shared instance by name, created when needed but not loaded;
    // nullptr for a name without an instance or a registered class.
    static Form* instance(const QString& name);
    // The shared instance of a class, created when needed but not loaded.
    template <class F>
    static F& instance()
    {
        if (Form* f = byType(std::type_index(typeid(F))))
            return static_cast<F&>(*f);
        auto made = std::make_unique<F>();
        F& ref = *made;
        adopt(std::type_index(typeid(F)), std::move(made));
        return ref;
    }
    // The shared instance, loaded (hidden unless already shown).
    template <class F>
    static F& get()
    {
        F& f = instance<F>();
        f.ensureLoaded();
        return f;
    }

    // The loaded windows, in the order they were loaded.
    static const std::vector<Form*>& loaded();
    static bool isLoaded(const Form* form);

    // Drops the shared instance (its module-level values go with it),
    // unloading the window first without running its handlers.
    static void release(const QString& name);
    // Tests: drops every shared instance and forgets nothing registered.
    static void reset();
    // Tests: what is registered now, and putting it back, so that windows
    // one test registers (real or stand-in) do not reach the next test.
    struct Registrations {
        QHash<QString, Factory> factories;
        std::map<std::type_index, QString> names;
    };
    static Registrations registrations();
    static void restoreRegistrations(const Registrations& saved);

private:
    friend class Form;
    static std::map<std::type_index, QString>& typeNames();
    static Form* byType(std::type_index type);
    static void adopt(std::type_index type, std::unique_ptr<Form> form);
    static void noteLoaded(Form* form);
    static void noteUnloaded(Form* form);
};

} // namespace platform
