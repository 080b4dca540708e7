// The question before the work of a file with unsaved changes is closed or replaced:
// Сохранить, Не сохранять or Отмена, in a box like the error box.
#pragma once

class QString;

enum class TUnsavedChangesAnswer { Save, Discard, Cancel };

// Asks about the file of that name (without its folder) and returns the answer; Escape and
// the close box are Отмена.
TUnsavedChangesAnswer AskAboutUnsavedChanges(const QString& fileName);
