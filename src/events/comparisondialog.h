#pragma once

#include "level/model/events.h"

#include <QDialog>
#include <QPointer>

#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace ui {
class PopupMenu;
class SpeedButton;
class SpinEdit;
}

// The comparison dialog: two values and the relation between them. "Редакт." beside a value
// chooses one of the game's named values in place of the number; "Да" takes the comparison once a
// relation is chosen, "Отмена" and the close box close the dialog without one.
class ComparisonDialog : public QDialog {
    Q_OBJECT
public:
    explicit ComparisonDialog(QWidget *parent = nullptr);

    // The most recently created dialog, or null once it is gone.
    static ComparisonDialog *newest() { return s_newest; }

    // Two values compares both; one value disables the first value's box, and the second value is
    // a plain number, to be compared with what the condition itself reads.
    enum class Mode { TwoValues, OneValue };
    void setMode(Mode mode);

    struct Comparison {
        level::Operand first;
        QString relation; // as the level file writes it: "=", "!=" ...
        level::Operand second;
    };
    // What "Да" took; none until then.
    std::optional<Comparison> comparison() const { return m_comparison; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One value's controls: the number, its "Редакт." and the named value chosen in its place.
    struct ValueControls {
        ui::SpinEdit *edit;
        ui::SpeedButton *editButton;
        QLabel *nameLabel;
        ui::PopupMenu *names;
        QString name; // empty while the number counts
    };

    void buildValueMenu(ValueControls &value, const char *menuName, int which);
    void connectHandlers();
    void chooseName(ValueControls &value, const QString &name);
    // A number typed or stepped in the edit takes the named value's place.
    void dropNameOnceEdited(ValueControls &value);
    level::Operand operandOf(const ValueControls &value) const;
    void enableConfirm();
    void confirm();

    inline static QPointer<ComparisonDialog> s_newest;

    QGroupBox *m_firstValueBox;
    QGroupBox *m_relationBox;
    QList<QRadioButton *> m_relationButtons; // in the order of level::relations()
    QGroupBox *m_secondValueBox;
    ValueControls m_first;
    ValueControls m_second;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
    std::optional<Comparison> m_comparison;
};
