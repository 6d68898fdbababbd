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

signals:
    // The player picked an entry, stepped through them, or typed.
    void changed();

private:
    void showNames();
    void showSeated();
    void followFlow();
    void makeEditable(bool editable);

    game::Table& game_;
    QComboBox* selector_ = nullptr;  // CmbMember
    TShape* colourSample_ = nullptr;  // ShapeSample
};

} // namespace members
