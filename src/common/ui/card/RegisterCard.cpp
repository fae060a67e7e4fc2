#include "common/ui/card/RegisterCard.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>

#include "common/records/ArchiveError.h"
#include "common/records/RecordBuffer.h"
#include "common/records/RecordFile.h"
#include "common/text/Text.h"
#include "common/ui/window/ArchiveGuard.h"

namespace qv {

namespace {

QString controlText(const QWidget* control) {
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentText();
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    return {};
}

void loadControl(QWidget* control, const RecordBuffer& record, int field) {
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        // A flag that is neither "Sì" nor "No" belongs to no one: the box is
        // left unticked rather than keeping the previous record's tick.
        box->setChecked(record.flag(field));
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(record.text(field));
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->setEditText(record.text(field));
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(record.text(field));
    }
}

// Empties a control as New does: texts, pick-list selections, ticks. Texts
// go as a load puts them, with their undo history: Ctrl+Z on a new card must
// not bring back the last record's data, nor what was typed before New
// (QLineEdit::clear() is an edit that can be undone, setText is not).
void clearControl(QWidget* control) {
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(QString());
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->clear();
    } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
        box->setChecked(false);
    }
}

// The position label's record number; anything but digits is a failure of
// the command, reported like a file failure.
qint64 labelNumber(const QString& text) {
    const QString trimmed = Trim(text);
    bool ok = false;
    const qint64 n = trimmed.toLongLong(&ok);
    if (trimmed.isEmpty() || !IsStrANumber(trimmed) || !ok) throw ArchiveError(QStringLiteral("bad position"));
    return n;
}

}  // namespace

CardCheck requireText(QWidget* field, const QString& message) {
    return {[field] { return Trim(controlText(field)).isEmpty(); }, message, field, MessageKind::Warning};
}

RegisterCard::RegisterCard(QWidget* window, RegisterCardSpec spec) : QObject(window), spec_(std::move(spec)) {
    Q_ASSERT(spec_.layout && spec_.position && spec_.file);
    // Save writes a fresh record from the bindings: a field left unbound would
    // be emptied on every save, so each field must be bound exactly once.
    std::vector<int> bound(static_cast<size_t>(spec_.layout->fieldCount()), 0);
    for (const CardBinding& b : spec_.bindings) {
        if (b.field >= 0 && b.field < spec_.layout->fieldCount()) ++bound[static_cast<size_t>(b.field)];
    }
    for (size_t i = 0; i < bound.size(); ++i) {
        if (bound[i] != 1) {
            qFatal("register card %s: record field %d is bound %d times", qPrintable(window->objectName()),
                   static_cast<int>(i), bound[i]);
        }
    }
    if (spec_.bindings.size() != bound.size()) {
        qFatal("register card %s: a binding names no field of the record", qPrintable(window->objectName()));
    }
    const CardCommands& c = spec_.commands;
    const std::pair<QAbstractButton*, void (RegisterCard::*)()> commands[] = {
        {c.first, &RegisterCard::first},     {c.previous, &RegisterCard::previous},
        {c.next, &RegisterCard::next},       {c.last, &RegisterCard::last},
        {c.newCard, &RegisterCard::newCard}, {c.save, &RegisterCard::save},
        {c.duplicate, &RegisterCard::duplicate},
    };
    for (const auto& [button, slot] : commands) {
        if (button) connect(button, &QAbstractButton::clicked, this, slot);
    }
}

RegisterCard::~RegisterCard() = default;

QWidget* RegisterCard::window() const { return static_cast<QWidget*>(parent()); }

void RegisterCard::showPosition(qint64 number) { setPositionText(QString::number(number)); }

void RegisterCard::setPositionText(const QString& text) {
    spec_.position->setText(text);
    // Screen readers read the name: it carries the number, not only what the
    // label is for.
    spec_.position->setAccessibleName(text.isEmpty()
                                          ? QStringLiteral("Posizione della scheda in archivio: scheda nuova")
                                          : QStringLiteral("Posizione della scheda in archivio: ") + text);
}

void RegisterCard::loadRecord(const RecordBuffer& record, qint64 number) {
    for (const CardBinding& b : spec_.bindings) loadControl(b.control, record, b.field);
    if (spec_.afterLoad) spec_.afterLoad();
    showPosition(number);
}

void StoreControl(const QWidget* control, RecordBuffer& record, int field) {
    if (auto* box = qobject_cast<const QCheckBox*>(control)) {
        record.setFlag(field, box->isChecked());
    } else {
        record.setText(field, controlText(control));
    }
}

void RegisterCard::storeInto(RecordBuffer& record) const {
    for (const CardBinding& b : spec_.bindings) StoreControl(b.control, record, b.field);
}

bool RegisterCard::guarded(const std::function<void()>& work) {
    return guardArchive(window(), spec_.archiveBoxKind, work);
}

void RegisterCard::first() {
    guarded([this] {
        RecordFile file(spec_.file(), *spec_.layout);
        if (file.count() == 0) {
            file.close();
            showInformation(window(), kEmptyArchiveMessage);
            return;
        }
        RecordBuffer record(*spec_.layout);
        file.read(0, record);
        file.close();
        loadRecord(record, 1);
    });
}

void RegisterCard::last() {
    guarded([this] {
        RecordFile file(spec_.file(), *spec_.layout);
        const qint64 count = file.count();
        if (count == 0) {
            file.close();
            showInformation(window(), kEmptyArchiveMessage);
            return;
        }
        RecordBuffer record(*spec_.layout);
        file.read(count - 1, record);
        file.close();
        loadRecord(record, count);
    });
}

void RegisterCard::next() {
    guarded([this] {
        RecordFile file(spec_.file(), *spec_.layout);
        // An empty label counts as "0", so Next on a new card shows the
        // first record. The label itself changes only once the record is in.
        const QString shown = Trim(spec_.position->text());
        const qint64 n = shown.isEmpty() ? 0 : labelNumber(shown);
        const qint64 count = file.count();
        if (count == 0) {
            file.close();
            setPositionText({});
            showInformation(window(), kEmptyArchiveMessage);
            return;
        }
        if (n >= count) return;  // already on the last record
        RecordBuffer record(*spec_.layout);
        file.read(n, record);
        file.close();
        loadRecord(record, n + 1);
    });
}

void RegisterCard::previous() {
    guarded([this] {
        RecordFile file(spec_.file(), *spec_.layout);
        const QString shown = Trim(spec_.position->text());
        if (shown == QLatin1String("1")) return;  // already on the first record
        if (file.count() == 0) {
            file.close();
            showInformation(window(), kEmptyArchiveMessage);
            return;
        }
        // A new card goes to the first record.
        const qint64 index = shown.isEmpty() ? 0 : labelNumber(shown) - 2;
        RecordBuffer record(*spec_.layout);
        file.read(index, record);
        file.close();
        loadRecord(record, index + 1);
    });
}

void RegisterCard::newCard() {
    for (const CardBinding& b : spec_.bindings) {
        if (std::find(spec_.newKeeps.begin(), spec_.newKeeps.end(), b.control) == spec_.newKeeps.end())
            clearControl(b.control);
    }
    if (spec_.reset) spec_.reset();
    setPositionText({});
    if (spec_.firstField) spec_.firstField->setFocus();
}

bool RegisterCard::passes(const std::vector<CardCheck>& checks) {
    for (const CardCheck& check : checks) {
        if (check.fails()) {
            dialogs().message(window(), check.kind, check.text());
            if (check.focus) check.focus->setFocus();
            return false;
        }
    }
    return true;
}

void RegisterCard::save() {
    if (spec_.normalise) spec_.normalise();
    if (!passes(spec_.checks)) return;
    if (spec_.prepareSave && !spec_.prepareSave()) return;
    if (!passes(spec_.storeChecks)) return;
    guarded([this] {
        RecordFile file(spec_.file(), *spec_.layout);
        const QString shown = Trim(spec_.position->text());
        RecordBuffer record(*spec_.layout);
        storeInto(record);
        if (!shown.isEmpty()) {
            const qint64 number = labelNumber(shown);
            file.overwrite(number - 1, record);
            file.close();
            showPosition(number);
            showInformation(window(), kUpdatedMessage);
        } else {
            const qint64 number = file.append(record);
            file.close();
            showPosition(number);
            showInformation(window(), spec_.appendMessage);
        }
    });
}

void RegisterCard::duplicate() {
    if (Trim(spec_.position->text()).isEmpty()) {
        showWarning(window(), kDuplicateRefusedMessage);
        return;
    }
    setPositionText({});
    for (QWidget* control : spec_.duplicateClears) clearControl(control);
    if (spec_.duplicateExtra) spec_.duplicateExtra();
    if (spec_.duplicateFocus) spec_.duplicateFocus->setFocus();
    showInformation(window(), kDuplicatedMessage);
}

}  // namespace qv
