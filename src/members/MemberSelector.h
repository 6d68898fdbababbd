#pragma once
// Whose chips the layout takes: the member selector and, beside it, the
// sample that shows the current member's colour.

#include <QObject>

class QComboBox;
class QWidget;
class TShape;

namespace game {
class Table;
}

namespace members {

class MemberSelector : public QObject {
    Q_OBJECT
public:
    MemberSelector(game::Table& game, QWidget* panel, QObject* parent);

    // The entry picked, or -1 while the selector shows typed text or
    // nothing picked.
    int index() const;
    // Whether the selector takes picks only (the casino flow), no text.
    bool picksOnly() const;
    // Shows the game's current member again (the game turned a change
    // away): its entry, or no text while nobody is current.
    void showCurrent();

signals:
    // The player picked an entry, stepped through them, or typed.
    void changed();

private:
    void showNames();
    void showSeated();
    void followFlow();
    void followPhones();
    void makeEditable(bool editable);
    // The entries, one per seat from the first: `names` as given, then a
    // seat a phone plays (named by its player) and the seats before it.
    // An entry is picked only for a member the table's mouse plays.
    void fill(const QStringList& names);
    // The loaded names, or the one player alone before any are loaded.
    QStringList loadedNames() const;

    game::Table& game_;
    QComboBox* selector_ = nullptr;  // CmbMember
    TShape* colourSample_ = nullptr;  // ShapeSample
};

} // namespace members
