#pragma once
// The rows of a card's form, written once for every card: captions in the
// first column, then on each row its field and what sits beside it (a short
// field with its own caption, a check button). A field is as wide as the
// characters it is given, or takes the room left on its row (names,
// addresses, notes).
//
//   FormRows rows(box);
//   rows.addField(ui.txtComuneNasc, "Comune di nascita:");
//   rows.addField(ui.txtProvNasc, "Prov.", {.chars = 3, .besidePrevious = true});
//   rows.addBeside(ui.txtCodFisc, btnCodFisc);
//   rows.finish();
#include <QHash>
#include <QList>
#include <QString>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QWidget;

namespace qv {

// A caption longer than this many average characters wraps onto a second
// line: one long caption must not push every field of its column aside.
constexpr int kCaptionWrapChars = 24;

struct FieldPlace {
    int chars = 0;                // 0: the room left on the row
    bool besidePrevious = false;  // on the row of the field added before
};

class FormRows {
public:
    // Lays the rows out on box, which must have no layout yet; captions wrap
    // past captionChars average characters.
    explicit FormRows(QWidget* box, int captionChars = kCaptionWrapChars);

    // The field and its caption, a label made the field's buddy (returned).
    QLabel* addField(QWidget* field, const QString& caption, FieldPlace place = {});
    // A row of its own under the fields, in the field column (a check box).
    void addRow(QWidget* widget);
    // extra right after field (or after an extra already beside it), on its row.
    void addBeside(QWidget* field, QWidget* extra);
    // Rows whose fields all have a set width end with empty room; call once,
    // after the last field.
    void finish();

    // The widest caption that starts a row.
    int captionWidth() const { return captionWidth_; }
    // Several boxes one above the other start their fields at one line.
    static void alignCaptions(const QList<FormRows*>& boxes);

private:
    QGridLayout* grid_;
    QHBoxLayout* lastRow_ = nullptr;
    int rows_ = 0;
    int captionWidth_ = 0;
    int captionChars_;
    QHash<QWidget*, QHBoxLayout*> rowOf_;
    QList<QHBoxLayout*> fixedRows_;  // rows with no field taking the room left
};

// The width of a field made to show about `chars` characters of its font.
int FieldWidthForChars(const QWidget* field, int chars);

}  // namespace qv
