#pragma once
// What a field's line edit lets in, whichever way the text comes: typed keys,
// both pastes (the clipboard's and the X selection's), drops, input methods
// and accessibility tools.
//
// A typing cap holds on every one of those ways, while text the program sets
// itself (a loaded record, a hand-back, a normaliser) is never cut: a longer
// text stays whole, can be shortened, and may be typed back up to its length,
// never past it. A text that comes in whole (a paste, a drop, a tool's
// insert) loses the invisible format characters round and in it and is
// composed (VisibleText), then takes the field's paste form (its key-release
// rule: trimmed, upper-cased), then what fits the cap goes in: blanks and
// control characters round it are dropped first when they would not fit
// with it.
#include <QString>

class QLineEdit;
class QWidget;

namespace qv {

using PasteForm = QString (*)(const QString&);

// Gives a field's line edit a cap (0: none) and a paste form (nullptr: the
// text as it comes). A second rule on the same field adds to the first: the
// smaller cap holds, and its paste form applies after the first's.
void AddEditInput(QLineEdit* edit, int cap, PasteForm form);

// A text that comes in whole, as it goes into the edit: as the edit will show
// it (VisibleText: no format characters, composed), on one line, in the
// paste form, trimmed when longer than the room the cap leaves once
// `replaced` characters of the current text make way for it, and cut to
// that room.
QString FittingText(const QLineEdit* edit, QString text, qsizetype replaced);

// Puts a text that comes in whole in place of the selection (at the caret
// when there is none), as one undoable edit of the user's: FittingText of
// it. A read-only edit takes nothing.
void InsertWhole(QLineEdit* edit, const QString& text);

// Marks a field (a line edit, or a combo box before it turns editable) as one
// the program's field rules govern. Its line edit then answers screen readers
// and automation tools through the program's own interface, whose edits go
// through InsertWhole; every other line edit (those of Qt's own print and
// file dialogs) keeps Qt's. Applying a field rule marks the field too; an
// edit that answered through Qt's interface before (Qt makes one at the
// first show or change of the edit) answers through the program's from then
// on, and a screen reader holding the old one must ask again: mark a field as
// it is made (NewFieldEdit), before its window names or fills it.
void MarkRuledField(QWidget* field);
// A new line edit for a field, named and marked from birth.
QLineEdit* NewFieldEdit(QWidget* parent, const QString& objectName);

// From now on the marked fields' line edits answer through the program's
// interface. Called at start-up, before the first window; applying a field
// rule makes sure of it too.
void UseEditAccessible();

}  // namespace qv
