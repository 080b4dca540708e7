#include "tests/ui/gui_test_support.h"

#include "tests/scratch_folder.h"
#include "ui/application.h"

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <gtest/gtest.h>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// How often the open modal dialog is looked for.
constexpr int PollIntervalMs = 10;

// Watches QApplication::activeModalWidget(): each modal dialog that opens gets the next
// announced check, or fails the running test if none was announced.
class ModalDialogWatch {
public:
    ModalDialogWatch() {
        timer_.setInterval(PollIntervalMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    void Expect(std::function<void(QWidget*)> check) { pending_.push_back(std::move(check)); }
    int ChecksRun() const { return checksRun_; }

    // Called when a test ends: fails it for every announced dialog that never opened.
    void FinishTest() {
        if (!pending_.empty())
            ADD_FAILURE() << pending_.size() << " announced modal dialog(s) never opened";
        pending_.clear();
        checksRun_ = 0;
    }

private:
    // A dialog handled and still open is not a new one when it is the active modal dialog
    // again, once a dialog that it opened has closed; one closed and opened again is.
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        std::erase_if(handled_, [](const QPointer<QWidget>& dialog) {
            return dialog == nullptr || !dialog->isVisible();
        });
        if (modal == nullptr ||
            std::find(handled_.begin(), handled_.end(), modal) != handled_.end())
            return;
        handled_.emplace_back(modal);
        // The check runs from its own event, not from this timer's: a timer is not fired
        // again while its handler runs, so a dialog that the check opens would go unseen.
        QTimer::singleShot(0, modal, [this, modal] { Handle(modal); });
    }

    void Handle(QWidget* modal) {
        QPointer<QWidget> dialog = modal;
        if (pending_.empty()) {
            ADD_FAILURE() << "unexpected modal dialog \"" << dialog->windowTitle().toStdString()
                          << "\": " << ModalText(dialog).toStdString();
        } else {
            std::function<void(QWidget*)> check = std::move(pending_.front());
            pending_.pop_front();
            ++checksRun_;
            check(dialog);
        }
        if (dialog != nullptr && dialog->isVisible())
            CloseModal(dialog);
    }

    QTimer timer_;
    std::deque<std::function<void(QWidget*)>> pending_;
    std::vector<QPointer<QWidget>> handled_;
    int checksRun_ = 0;
};

ModalDialogWatch* watch = nullptr;

class FinishEachTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { watch->FinishTest(); }
};

} // namespace

void WhenModalShown(std::function<void(QWidget*)> check) {
    watch->Expect(std::move(check));
}

int ModalChecksRun() {
    return watch->ChecksRun();
}

void CloseModal(QWidget* dialog) {
    QPointer<QWidget> guard = dialog;
    dialog->close();
    if (guard != nullptr && guard->isVisible())
        if (auto* refusing = qobject_cast<QDialog*>(guard.data()))
            refusing->reject();
}

QString ModalText(QWidget* dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
        return box->text();
    if (auto* label = dialog->findChild<QLabel*>())
        return label->text();
    return {};
}

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

int main(int argc, char** argv) {
    // An offscreen platform with options (such as its screens) is kept as it is.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const bool offscreen =
        platform != nullptr && std::string_view(platform).starts_with("offscreen");
    if (std::getenv("STRELA_TEST_ON_DISPLAY") == nullptr && !offscreen)
        setenv("QT_QPA_PLATFORM", "offscreen:configfile=" STRELA_TEST_SCREEN, 1);
    // Qt's runtime folder where no desktop session gives one: the program's scratch folder,
    // which goes with it, and not the /tmp/runtime-USER that Qt would make and leave.
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr)
        setenv("XDG_RUNTIME_DIR", ScratchFolder().c_str(), 1);
    testing::InitGoogleTest(&argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    TApplication application(argc, argv);
    ModalDialogWatch modalDialogWatch;
    watch = &modalDialogWatch;
    testing::UnitTest::GetInstance()->listeners().Append(new FinishEachTest);
    return RUN_ALL_TESTS();
}
