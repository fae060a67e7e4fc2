#pragma once
// Test doubles of the seams, and a fixture that installs them around each test
// in a fresh temporary program folder.
#include <QDateTime>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "common/platform/Clock.h"
#include "common/platform/Desktop.h"
#include "common/ui/media/Sound.h"
#include "common/ui/window/Application.h"
#include "common/ui/window/Dialogs.h"

namespace qv::test {

struct Message {
    MessageKind kind;
    QString text;
    bool operator==(const Message&) const = default;
};

// Records every box; answers confirmations, modal runs, prompts and file
// choices from scripts queued by the test. A question with no scripted answer
// fails the test.
class FakeDialogs : public Dialogs {
public:
    using ModalScript = std::function<int(QDialog&)>;

    std::vector<Message> messages;
    QStringList confirmations;
    QStringList modalsRun;  // object names (or class names) of the dialogs run

    std::deque<bool> confirmAnswers;
    std::deque<ModalScript> modalScripts;
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<std::optional<QString>> fileAnswers;

    void message(QWidget* parent, MessageKind kind, const QString& text) override;
    bool confirm(QWidget* parent, const QString& text) override;
    int exec(QDialog& dialog) override;
    std::optional<QString> inputText(QWidget* parent, const QString& title, const QString& label,
                                     const QString& initial) override;
    std::optional<QString> chooseFile(QWidget* parent, const QString& title, const QString& folder,
                                      const QString& filter) override;

    // The texts of the recorded boxes, in order.
    QStringList texts() const;
    const Message& last() const;
};

class FakeDesktop : public Desktop {
public:
    QStringList opened;
    void open(const QString& argument) override { opened << argument; }
};

class FakeClock : public Clock {
public:
    QDateTime current{QDate(2024, 3, 5), QTime(14, 5, 9)};
    QDateTime now() const override { return current; }
};

// Records the sounds asked for; plays nothing.
class FakeSound : public Sound {
public:
    QStringList prepared;
    QStringList played;
    int stops = 0;
    void prepare(const QString& path) override { prepared << path; }
    void play(const QString& path) override { played << path; }
    void stop() override { ++stops; }
};

class FakeTermination : public Termination {
public:
    int calls = 0;
    void terminate() override { ++calls; }
};

// Installs the doubles and a temporary program folder; restores the real
// seams afterwards.
class SeamTest : public ::testing::Test {
protected:
    SeamTest();
    ~SeamTest() override;

    QString folder() const;                 // the program folder, with a trailing "/"
    QString path(const QString& name) const;  // a file in it

    FakeDialogs dialogs;
    FakeDesktop desktop;
    FakeClock clock;
    FakeTermination termination;
    FakeSound sound;

private:
    QTemporaryDir dir_;
};

}  // namespace qv::test
