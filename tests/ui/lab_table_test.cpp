// The strategy lab opened from the table: on the wheel kind the table plays.

#include <QComboBox>

#include "labwindow/LabWindow.h"
#include "rules/Catalogue.h"
#include "support/FormFixture.h"

namespace {

class LabTableTest : public FormTest {};

TEST_F(LabTableTest, OpensOnTheTablesWheelKind)
{
    struct Case {
        const char* name;
        int selector;  // the wheel kind selector's entry
        rules::Wheel wheel;
    };
    const Case cases[] = {
        {"American", 0, rules::Wheel::American},
        {"European", 1, rules::Wheel::European},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pick(ui->ComboBox1, c.selector);
        ui->Act_Lab->trigger();
        auto* lab = form->findChild<lab::LabWindow*>();
        ASSERT_TRUE(lab);
        auto* wheel = lab->findChild<QComboBox*>(QStringLiteral("labWheel"));
        EXPECT_EQ(wheel->currentData().toInt(), static_cast<int>(c.wheel));
        lab->close();
        delete lab;  // the next one is made afresh
    }
}

} // namespace
