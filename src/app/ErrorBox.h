#pragma once

#include <QString>

class QWidget;

// The text an error box shows for a failure's message: the message, with "." added when its last
// character sorts after ".". An empty message stays empty.
QString ErrorBoxText(const QString& message);

// Shows message in a modal error box: the Critical icon, one OK button, caption as its title, and
// the text exactly as given (never read as markup). Returns when the user dismisses it. While it is
// open the application's other windows take no input.
void ShowErrorBox(const QString& caption, const QString& message, QWidget* parent);
