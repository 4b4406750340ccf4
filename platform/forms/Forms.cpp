/*
 * Keeps one shared window for each form name or class, in static tables reached through registry()
 * and typeNames(). A lookup by name tries the existing instances and then a factory; a lookup by
 * class tries byType and then the registered name, so both routes lead to the same object. The
 * instances map owns the windows while byType and loaded hold plain pointers, which is why
 * release() and reset() clear byType before a window is deleted.
 */
#include "platform/forms/Forms.h"

#include <QHash>

#include <algorithm>
#include <map>

namespace platform {

namespace {

// The windows are declared last so that they go first at exit: a window
// still loaded then unloads through the lists above it.
struct Registry {
    QHash<QString, Forms::Factory> factories;              // key: lower-case name
    QHash<QString, QString> spelled;                       // lower-case name -> as registered
    std::map<std::type_index, Form*> byType;
    std::vector<Form*> loaded;
    std::map<QString, std::unique_ptr<Form>> instances;    // key: lower-case name
};

Registry& registry()
{
    // Built on the first call, so a registration made while other source files initialise their
    // statics finds the tables ready.
    static Registry r;
    return r;
}

} // namespace

std::map<std::type_index, QString>& Forms::typeNames()
{
    static std::map<std::type_index, QString> names;
    return names;
}

void Forms::registerClass(const QString& name, Factory factory)
{
    // Registering a name again replaces its factory, but an instance already made under that name
    // stays in use.
    registry().factories.insert(name.toLower(), std::move(factory));
    registry().spelled.insert(name.toLower(), name);
}

bool Forms::isRegistered(const QString& name) { return registry().factories.contains(name.toLower()); }

Forms::Registrations Forms::registrations() { return {registry().factories, typeNames()}; }

void Forms::restoreRegistrations(const Registrations& saved)
{
    // Only the registrations are put back; windows already created stay in the instances map.
    registry().factories = saved.factories;
    typeNames() = saved.names;
}

QStringList Forms::registeredNames()
{
    QStringList names;
    for (auto it = registry().factories.cbegin(); it != registry().factories.cend(); ++it)
        names << registry().spelled.value(it.key(), it.key());
    names.sort(Qt::CaseInsensitive);
    return names;
}

Form* Forms::instance(const QString& name)
{
    Registry& r = registry();
    const QString key = name.toLower();
    if (auto it = r.instances.find(key); it != r.instances.end())
        return it->second.get();
    const auto factory = r.factories.constFind(key);
    if (factory == r.factories.constEnd())
        return nullptr;
    std::unique_ptr<Form> made = (*factory)();
    Form* f = made.get();
    r.instances[key] = std::move(made);
    // Filed under the object's real class, so that a later instance<F>() finds this window instead
    // of making a second one. The factory must therefore return an object, as *f is dereferenced
    // here.
    r.byType[std::type_index(typeid(*f))] = f;
    return f;
}

Form* Forms::byType(std::type_index type)
{
    Registry& r = registry();
    if (auto it = r.byType.find(type); it != r.byType.end())
        return it->second;
    // A class registered by name may already have an instance under it.
    if (auto n = typeNames().find(type); n != typeNames().end())
        if (auto it = r.instances.find(n->second.toLower()); it != r.instances.end())
            return it->second.get();
    return nullptr;
}

void Forms::adopt(std::type_index type, std::unique_ptr<Form> form)
{
    Registry& r = registry();
    // Taken before the move below, which leaves form empty.
    Form* f = form.get();
    r.instances[f->name().toLower()] = std::move(form);
    r.byType[type] = f;
}

const std::vector<Form*>& Forms::loaded() { return registry().loaded; }

bool Forms::isLoaded(const Form* form)
{
    const auto& l = registry().loaded;
    return std::find(l.begin(), l.end(), form) != l.end();
}

void Forms::noteLoaded(Form* form)
{
    // A window noted twice keeps its first place in the load order.
    if (!isLoaded(form))
        registry().loaded.push_back(form);
}

void Forms::noteUnloaded(Form* form)
{
    auto& l = registry().loaded;
    l.erase(std::remove(l.begin(), l.end(), form), l.end());
}

void Forms::release(const QString& name)
{
    Registry& r = registry();
    auto it = r.instances.find(name.toLower());
    if (it == r.instances.end())
        return;
    // The window leaves both maps before it is destroyed, so a lookup made during the teardown
    // cannot return it; f keeps the object alive until the method ends.
    std::unique_ptr<Form> f = std::move(it->second);
    r.instances.erase(it);
    for (auto t = r.byType.begin(); t != r.byType.end();)
        t = t->second == f.get() ? r.byType.erase(t) : std::next(t);
    f->destroyWindow();
}

void Forms::reset()
{
    Registry& r = registry();
    // The loop walks a local map, so a lookup made during the teardown cannot disturb the
    // iteration. No window is deleted until each has had its destroyWindow() call.
    auto instances = std::move(r.instances);
    r.instances.clear();
    r.byType.clear();
    for (auto& [key, f] : instances)
        f->destroyWindow();
    instances.clear();
}

} // namespace platform
