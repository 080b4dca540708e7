// The one set of colours of every window and dialog of the program: the classic fixed
// system colours, text included, so that no desktop theme can put its light text on the
// windows' light grey. The main window's form declares them.
#pragma once

#include <QColor>
#include <QPalette>

// Every colour role in every colour group. Disabled text is grey, as classic windows draw it.
QPalette ClassicPalette();

// The same with the window's face in the colour of button faces, as dialogs are drawn.
// Changing a dialog's background role instead would turn its labels to the button text
// colour.
QPalette ButtonFacePalette();

// The text colour of an input field whose text is not the value it holds.
QColor NotStoredText();
