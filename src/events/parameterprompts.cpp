/*
 * Asks an event condition's or action's parameters by running modal dialogs one after another and
 * filling a level::EventItem from their answers. askCondition and askAction pick the dialogs from
 * the type string. Each helper builds its dialog under a std::unique_ptr, runs exec, and turns a
 * rejected dialog into an empty optional. The first empty answer ends the whole ask with none, so
 * later dialogs never show and no partly filled item is returned.
 */
#include "events/parameterprompts.h"

#include "events/comparisondialog.h"
#include "events/numbersdialog.h"
#include "events/timerdialog.h"
#include "graphics/error.h"
#include "level/keychooser.h"

#include <QCoreApplication>

#include <memory>

namespace events {

namespace {

// Zones and positions lie within a generous area round the level canvas.
constexpr int zoneLimit = 100000;

std::optional<QString> askObject(const QList<ObjectOption> &objects, QWidget *parent)
{
    // The ask is refused before any dialog opens unless at least one option is placed. Unplaced
    // objects are still passed on, and the chooser lists them without letting them be taken.
    bool anyPlaced = false;
    for (const ObjectOption &object : objects)
        anyPlaced = anyPlaced || object.placed;
    if (!anyPlaced)
        throw gfx::Error(QCoreApplication::translate("ParameterPrompts",
                                                     "The level holds no object yet: place one on the level, "
                                                     "then an event can name it"));
    auto chooser = std::make_unique<ObjectChooser>(objects, parent);
    if (chooser->exec() != QDialog::Accepted)
        return std::nullopt;
    return chooser->chosen();
}

// Shows one number form named `formName`; callers read the returned list by index in the order the
// fields were given.
std::optional<QList<int>> askNumbers(const char *formName, const QString &caption,
                                     const QList<NumbersDialog::Field> &fields, QWidget *parent)
{
    auto dialog = std::make_unique<NumbersDialog>(formName, caption, fields, parent);
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog->numbers();
}

std::optional<QPoint> askPosition(QWidget *parent)
{
    // Both coordinates run from -100000 to 100000, so a position may lie left of or above the
    // canvas.
    const auto numbers = askNumbers("fmChoosePosition", QCoreApplication::translate("ParameterPrompts", "Положение"),
                                    {{"seX", QStringLiteral("x"), -zoneLimit, zoneLimit},
                                     {"seY", QStringLiteral("y"), -zoneLimit, zoneLimit}},
                                    parent);
    if (!numbers)
        return std::nullopt;
    return QPoint(numbers->at(0), numbers->at(1));
}

std::optional<QRect> askZone(QWidget *parent)
{
    // The corner may be negative, but width and height run from 0 to 100000. Entering 10, 20, 30,
    // 40 gives the rectangle at (10, 20) that is 30 wide and 40 high.
    const auto numbers =
        askNumbers("fmChooseZone", QCoreApplication::translate("ParameterPrompts", "Зона"),
                   {{"seX", QStringLiteral("x"), -zoneLimit, zoneLimit},
                    {"seY", QStringLiteral("y"), -zoneLimit, zoneLimit},
                    {"seWidth", QCoreApplication::translate("ParameterPrompts", "ширина"), 0, zoneLimit},
                    {"seHeight", QCoreApplication::translate("ParameterPrompts", "высота"), 0, zoneLimit}},
                   parent);
    if (!numbers)
        return std::nullopt;
    return QRect(numbers->at(0), numbers->at(1), numbers->at(2), numbers->at(3));
}

std::optional<ComparisonDialog::Comparison> askComparison(ComparisonDialog::Mode mode, QWidget *parent)
{
    auto dialog = std::make_unique<ComparisonDialog>(parent);
    // The mode is set before exec, so the dialog opens with that mode's fields.
    dialog->setMode(mode);
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog->comparison();
}

// A relation and a plain number, compared with what the condition reads.
bool askRelationAndValue(level::EventItem &item, QWidget *parent)
{
    // Only the relation and the second operand's number are kept; the first side of the comparison
    // is not stored.
    const auto comparison = askComparison(ComparisonDialog::Mode::OneValue, parent);
    if (!comparison)
        return false;
    item.relation = comparison->relation;
    item.value = comparison->second.number;
    return true;
}

std::optional<QString> askKey(QWidget *parent)
{
    auto chooser = std::make_unique<KeyChooser>(parent);
    chooser->exec();
    // The chooser is read whatever exec returns: an empty key counts as cancelled, and any other
    // key as taken.
    if (chooser->selectedKey().isEmpty())
        return std::nullopt;
    return chooser->selectedKey();
}

std::optional<int> askTime(int minimum, QWidget *parent)
{
    auto dialog = std::make_unique<TimerDialog>(parent);
    // The minimum is in hundredths of a second and is the least time the dialog's "Да" accepts.
    dialog->setMinimum(minimum);
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog->time();
}

// The value an action sets or adds; the player's speed is set within 0 to 100.
std::optional<int> askValue(const QString &type, const QString &target, QWidget *parent)
{
    const bool speed = target == QLatin1String("player-speed");
    const bool set = type == QLatin1String("set");
    // The caption is the target's own caption followed by " =" for "set" or " +" for "add".
    NumbersDialog::Field field{"seValue", level::valueCaption(target) + (set ? QStringLiteral(" =") : QStringLiteral(" +"))};
    // Only the player's speed gets limits here: a set value runs from 0 to 100, and an added one
    // from -100 to 100 so it can also lower the speed. Other targets keep the field's own limits.
    if (speed) {
        field.minimum = set ? 0 : -100;
        field.maximum = 100;
    }
    const auto numbers =
        askNumbers("fmEnterValue", QCoreApplication::translate("ParameterPrompts", "Значение"), {field}, parent);
    if (!numbers)
        return std::nullopt;
    return numbers->at(0);
}

} // namespace

std::optional<level::EventItem> askCondition(const QString &type, const QList<ObjectOption> &objects,
                                             QWidget *parent)
{
    level::EventItem item;
    item.type = type;
    if (type == QLatin1String("compare")) {
        const auto comparison = askComparison(ComparisonDialog::Mode::TwoValues, parent);
        if (!comparison)
            return std::nullopt;
        item.a = comparison->first;
        item.relation = comparison->relation;
        item.b = comparison->second;
    } else if (type == QLatin1String("object-count") || type == QLatin1String("zone-count")
               || type == QLatin1String("touches")) {
        // Object conditions ask for the object first, then the zone for "zone-count", then a
        // relation and number for every type except "touches".
        const auto object = askObject(objects, parent);
        if (!object)
            return std::nullopt;
        item.object = *object;
        if (type == QLatin1String("zone-count")) {
            const auto zone = askZone(parent);
            if (!zone)
                return std::nullopt;
            item.zone = *zone;
        }
        if (type != QLatin1String("touches") && !askRelationAndValue(item, parent))
            return std::nullopt;
    } else if (type == QLatin1String("key-pressed") || type == QLatin1String("key-double-pressed")) {
        const auto key = askKey(parent);
        if (!key)
            return std::nullopt;
        item.key = *key;
    } else if (type == QLatin1String("player-speed") || type == QLatin1String("player-lives")) {
        // Speed and lives conditions compare what they read with one number, so only a relation
        // and a value are asked.
        if (!askRelationAndValue(item, parent))
            return std::nullopt;
    } else if (type == QLatin1String("every") || type.startsWith(QLatin1String("timer-"))) {
        // "every" repeats, so its time is above 0.
        const auto time = askTime(type == QLatin1String("every") ? 1 : 0, parent);
        if (!time)
            return std::nullopt;
        item.time = *time;
    }
    // A type that matches no branch gives an item holding only its type.
    return item;
}

std::optional<level::EventItem> askAction(const QString &type, const QString &target,
                                          const QList<ObjectOption> &objects, QWidget *parent)
{
    level::EventItem item;
    item.type = type;
    // The target is stored before the value is asked, since the value prompt uses it to pick its
    // caption and limits.
    if (type == QLatin1String("set") || type == QLatin1String("add")) {
        item.target = target;
        const auto value = askValue(type, target, parent);
        if (!value)
            return std::nullopt;
        item.value = *value;
    } else if (type == QLatin1String("destroy") || type == QLatin1String("create")
               || type == QLatin1String("move-to")) {
        const auto object = askObject(objects, parent);
        if (!object)
            return std::nullopt;
        item.object = *object;
        // "create" and "move-to" also ask for a position, stored in `at`; "destroy" needs only the
        // object.
        if (type != QLatin1String("destroy")) {
            const auto at = askPosition(parent);
            if (!at)
                return std::nullopt;
            item.at = *at;
        }
    }
    return item;
}

} // namespace events
