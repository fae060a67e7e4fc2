#pragma once
// The calls register's windows as start-up makes them, in a temporary
// program folder, with the main menu's return counted; and calls written
// straight into a year's file.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calls/CallsWindows.h"
#include "calls/Chiamate.h"
#include "calls/MenuChiamate.h"
#include "calls/MenuStatsTel.h"
#include "common/records/ArchiveError.h"
#include "common/records/CallRecord.h"
#include "common/records/YearlyFile.h"
#include "common/ui/window/ModuleWindows.h"
#include "support/Fakes.h"
#include "support/Records.h"
#include "support/Widgets.h"

namespace qv::test {

using CallTexts = FieldTexts<call::Field>;

class CallsFixture : public SeamTest {
protected:
    CallsFixture() {
        setMainMenuShower([this] { ++mainMenuShown; });
        CreateCallsWindows();
    }
    ~CallsFixture() override {
        DestroyCallsWindows();
        setMainMenuShower({});
    }

    TfrmChiamate& card() { return *frmChiamate; }
    QString text(int field) { return card().form().text(field); }
    void setText(int field, const QString& text) { card().form().setText(field, text); }

    // As a person does: the calls tile, a year, Apri.
    void openYear(const QString& year) {
        const ModuleWindow* menu = moduleWindow(ModuleTile::MenuChiamate);
        ASSERT_TRUE(menu);
        menu->openedFromMenu();
        menu->window->show();
        frmMenuChiamate->yearField()->setText(year);
        frmMenuChiamate->openButton()->click();
    }

    // A call of the year with its date, time and fields.
    static CallTexts callOn(const QString& date, const QString& time, CallTexts more = {}) {
        more[call::DataRit] = date;
        more[call::OraRit] = time;
        if (!more.count(call::AnnoRit)) more[call::AnnoRit] = date.right(4);
        return more;
    }

    int mainMenuShown = 0;
};

}  // namespace qv::test
