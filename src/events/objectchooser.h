#pragma once

#include <QDialog>
#include <QPointer>

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace events {

// An object file the events may name: its name without ".bvt", and whether the level holds an
// object of it (the level file keeps only those, so events name only those).
struct ObjectOption {
    QString name;
    bool placed = false;
};

} // namespace events

// The object chooser: the list of the palette's objects. "Да" or a double click takes the chosen
// object; objects the level does not hold are listed but cannot be chosen.
class ObjectChooser : public QDialog {
    Q_OBJECT
public:
    explicit ObjectChooser(const QList<events::ObjectOption> &objects, QWidget *parent = nullptr);

    // The most recently created chooser, or null once it is gone.
    static ObjectChooser *newest() { return s_newest; }

    // The object taken by "Да" or a double click; empty until then.
    QString chosen() const { return m_chosen; }

private:
    void connectHandlers();
    void confirm();
    void takeItem(QListWidgetItem *item);

    inline static QPointer<ObjectChooser> s_newest;

    QListWidget *m_objectList;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
    QString m_chosen;
};
