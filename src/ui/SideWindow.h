#pragma once
// A side window of the table: a window of its own that the table owns
// (transient for it, never blocking it), one of each kind per table. It
// opens beside the table the first time it shows (placeBesideTable: on the
// table's screen, clear of the table's other windows), keeps the place the
// player gives it after that, and Escape puts it away. The table's close
// puts them all away.
//
//     auto* w = ui::sideWindow<wheel::WheelWindow>(table);   // made once, then raised
//     ui::closeSideWindows(table);

#include <QString>
#include <QWidget>

class QKeyEvent;

namespace ui {

class SideWindow : public QWidget {
    Q_OBJECT
public:
    // Shows the window, beside the table the first time, and brings it to
    // the front, active.
    void showBesideTable();

protected:
    // A window of `table`'s: Qt::Tool for a utility window kept out of the
    // task bar, Qt::Window for one with an entry of its own.
    SideWindow(QWidget* table, Qt::WindowType type);

    // Runs once, before the first placement, so the window has the size it
    // opens at: by default the one its layout gives it.
    virtual void prepareFirstShow();
    // No larger than the table's screen, with room to spare for the frame
    // and a panel.
    void fitScreen();

    void keyPressEvent(QKeyEvent* e) override;

private:
    bool placed_ = false;
};

// The table's side window of type T, or null while none was made.
template <class T>
T* findSideWindow(const QWidget* table)
{
    return table ? table->findChild<T*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Opens the table's side window of type T: `make` makes it the first time
// (a window of the table's), after that the same one is shown again and
// brought to the front.
template <class T, class Make>
T* sideWindow(QWidget* table, Make&& make)
{
    T* window = findSideWindow<T>(table);
    if (!window) {
        window = make();
        Q_ASSERT(window && window->parentWidget() == table);
    }
    window->showBesideTable();
    return window;
}

// The same for a window made by T(table) alone.
template <class T>
T* sideWindow(QWidget* table)
{
    return sideWindow<T>(table, [table] { return new T(table); });
}

// Closes every side window of the table (each runs its own close).
void closeSideWindows(QWidget* table);

} // namespace ui
