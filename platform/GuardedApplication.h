#pragma once
// The application object of the program: no exception crosses the event loop. One raised by
// an event's handler is shown under the application's title with the error icon, and the
// program goes on with the next event.
#include <QApplication>

namespace platform {

class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows the exception being handled (call inside a catch block).
void ShowCurrentException();

} // namespace platform
