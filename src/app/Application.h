#pragma once

#include <QApplication>
#include <QString>
#include <QTranslator>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

// The application object: owns the windows it creates, holds the application title and icon, runs
// the event loop, and shows every failure that escapes an event handler in an error box.
class TApplication : public QApplication {
    Q_OBJECT

public:
    // Initialises the platform from the environment (display, locale, scale) and the program's name
    // alone: the program takes no options, and Qt's own (-qwindowtitle, -style, ...) are not read
    // either; argc and argv are left as they are. The title comes from the program file's name (see ApplicationTitle)
    // and becomes the application name; the icon MAINICON becomes the application's icon. Qt's own
    // texts (a field's context menu, a box's buttons) are Russian, like the window, whatever the
    // locale, where Qt's Russian translation is installed; without it they stay as Qt gives them.
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // Runs nothing for this program; kept as the first step of start-up.
    void Initialize();

    // Creates a window of class TFormClass, owned by the application, and stores it in reference.
    // The first window created becomes the main window.
    template <class TFormClass>
    void CreateForm(TFormClass*& reference)
    {
        auto form = std::make_unique<TFormClass>();
        reference = form.get();
        AdoptForm(std::move(form));
    }

    // Shows the main window and processes events until it is closed. Always returns 0.
    int Run();

    // Shows the message of an escaped exception in the error box, then returns. Mouse capture is
    // released first, and the focus goes back afterwards to the control that had it.
    void HandleException(std::exception_ptr error);

    // The text that the error box shows for an escaped exception: an EConvertError's whole message,
    // another exception's what(), or "Unknown exception".
    static QString MessageOf(std::exception_ptr error);

    // Where the error box's text is not all a listener needs (which field held the text, say), note
    // gives a screen reader's description of the box for the failure; empty, none. A window sets it
    // for the failures of its own handlers, and clears it when it goes.
    void SetFailureNote(std::function<QString(std::exception_ptr)> note) { failureNote_ = std::move(note); }

    // A backstop for exceptions thrown by event handlers that no Guarded() slot wraps.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    void ShowException(const QString& message, const QString& note);
    void AdoptForm(std::unique_ptr<QWidget> form);

    QString title_;
    QTranslator platformTexts_;
    std::vector<std::unique_ptr<QWidget>> forms_;
    QWidget* mainForm_ = nullptr;
    std::function<QString(std::exception_ptr)> failureNote_;
};

// The application object while it exists.
extern TApplication* Application;
