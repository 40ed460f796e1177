#include "list_box_names.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

namespace {

class NamedListBoxAccessible final : public QAccessibleWidget
{
public:
    explicit NamedListBoxAccessible(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox)
    { }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            return box()->accessibleName();
        case QAccessible::Value:
            return box()->currentText();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    // The list, as for any box.
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == box()->view() ? 0 : -1;
    }

    QStringList actionNames() const override { return { showMenuAction(), pressAction() }; }
    void doAction(const QString &actionName) override
    {
        if (actionName == showMenuAction() || actionName == pressAction()) {
            box()->showPopup();
        }
    }

private:
    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }
};

QAccessibleInterface *namedListBoxAccessible(const QString &, QObject *object)
{
    auto *box = qobject_cast<QComboBox *>(object);
    if (box && !box->isEditable() && !box->accessibleName().isEmpty()) {
        return new NamedListBoxAccessible(box);
    }
    return nullptr;
}

} // namespace

void nameListBoxesByTheirLabels()
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(namedListBoxAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}
