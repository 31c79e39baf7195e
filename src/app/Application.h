#pragma once

#include <QApplication>
#include <QIcon>
#include <QString>
#include <QTranslator>
#include <QWidget>

#include <memory>
#include <vector>

// The application title for a program file: its name without the directory and without everything
// from the first "." on, with every character after the first in lower case and the first as it
// is. "/usr/bin/ADDER.EXE" gives "Adder"; "a.b.c" gives "a".
QString ApplicationTitle(const QString& programFile);

// The application icon MAINICON (32 x 32, 16 colours at most), built from the picture compiled into
// the program: no image plugin, file or MIME look-up is involved.
QIcon ApplicationIcon();

// The application object: owns the windows it creates, holds the application title and icon, and
// runs the event loop.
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

    // Shows the main window and processes events until it is closed: 0 then, or 1 where another
    // program destroyed one of the windows (see PlatformStarted).
    int Run();

private:
    void AdoptForm(std::unique_ptr<QWidget> form);

    QString title_;
    QTranslator platformTexts_;
    std::vector<std::unique_ptr<QWidget>> forms_;
    QWidget* mainForm_ = nullptr;
};

// The application object while it exists.
extern TApplication* Application;
