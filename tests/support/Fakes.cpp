/*
 * Records every box the code under test shows and answers its questions from queues the test
 * fills, and installs these doubles, with a temporary program folder, around each test. Each
 * question takes the front of its own queue; an empty queue fails the test without stopping it and
 * answers as a refusal would (false, Rejected, no text). The fixture's destructor first checks
 * that every queue was used up, then takes the doubles out again.
 */
#include "support/Fakes.h"

#include "common/platform/ProgramFolder.h"

namespace qv::test {

namespace {
// Takes the next scripted answer (GCC warns spuriously on a copied optional).
std::optional<QString> takeFront(std::deque<std::optional<QString>>& queue) {
    // The caller has already checked that the queue is not empty.
    std::optional<QString> answer = std::move(queue.front());
    queue.pop_front();
    return answer;
}
}  // namespace

void FakeDialogs::message(QWidget*, MessageKind kind, const QString& text) { messages.push_back({kind, text}); }

bool FakeDialogs::confirm(QWidget*, const QString& text) {
    confirmations << text;
    // With no answer queued, the failure is recorded and false comes back, so the code goes on as
    // if the person said no.
    if (confirmAnswers.empty()) {
        ADD_FAILURE() << "unexpected confirmation: " << text.toStdString();
        return false;
    }
    const bool answer = confirmAnswers.front();
    confirmAnswers.pop_front();
    return answer;
}

int FakeDialogs::exec(QDialog& dialog) {
    // The dialog is recorded before the queue is checked, so an unscripted dialog still shows in
    // modalsRun, and the failure message reads it from there.
    modalsRun << (dialog.objectName().isEmpty() ? QString::fromLatin1(dialog.metaObject()->className())
                                                : dialog.objectName());
    if (modalScripts.empty()) {
        ADD_FAILURE() << "unexpected modal dialog: " << modalsRun.last().toStdString();
        return QDialog::Rejected;
    }
    // The script is taken off the queue before it runs, so a dialog the script itself opens gets
    // the next script.
    ModalScript script = std::move(modalScripts.front());
    modalScripts.pop_front();
    return script(dialog);
}

std::optional<QString> FakeDialogs::inputText(QWidget*, const QString&, const QString& label, const QString&) {
    if (inputAnswers.empty()) {
        ADD_FAILURE() << "unexpected prompt: " << label.toStdString();
        return std::nullopt;
    }
    return takeFront(inputAnswers);
}

std::optional<QString> FakeDialogs::chooseFile(QWidget*, const QString& title, const QString&, const QString&) {
    if (fileAnswers.empty()) {
        ADD_FAILURE() << "unexpected file choice: " << title.toStdString();
        return std::nullopt;
    }
    return takeFront(fileAnswers);
}

QStringList FakeDialogs::texts() const {
    QStringList out;
    for (const auto& m : messages) out << m.text;
    return out;
}

const Message& FakeDialogs::last() const {
    // With no box recorded, this fixed message is returned, so a comparison against last() fails
    // showing its text rather than reading an empty vector.
    static const Message none{MessageKind::Plain, QStringLiteral("<no message>")};
    return messages.empty() ? none : messages.back();
}

SeamTest::SeamTest() {
    setDialogs(&dialogs);
    setDesktop(&desktop);
    setClock(&clock);
    setTermination(&termination);
    setSound(&sound);
    setProgramFolder(dir_.path());
}

SeamTest::~SeamTest() {
    // An answer the test queued but nothing asked for means the box or the
    // dialog the test expected never came.
    EXPECT_TRUE(dialogs.confirmAnswers.empty()) << "confirmation answers left unused";
    EXPECT_TRUE(dialogs.modalScripts.empty()) << "modal dialogs expected but never run";
    EXPECT_TRUE(dialogs.inputAnswers.empty()) << "prompt answers left unused";
    EXPECT_TRUE(dialogs.fileAnswers.empty()) << "file choices left unused";
    // Runs in the destructor body, before the members are destroyed, so no seam ever points at a
    // double that is gone.
    setDialogs(nullptr);
    setDesktop(nullptr);
    setClock(nullptr);
    setTermination(nullptr);
    setSound(nullptr);
    setProgramFolder(QString());
}

// The trailing slash lets path() simply append: folder "/tmp/abc/" and "a.dat" give
// "/tmp/abc/a.dat".
QString SeamTest::folder() const { return dir_.path() + QLatin1Char('/'); }

QString SeamTest::path(const QString& name) const { return folder() + name; }

}  // namespace qv::test
