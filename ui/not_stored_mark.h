// An input field whose text did not convert keeps that text while the input keeps its last
// stored value; its text is drawn in the warning colour until a text converts again, and its
// accessible description tells it.
#pragma once

class QLineEdit;

void MarkNotStored(QLineEdit& field, bool notStored);

// Whether the field carries the mark.
bool IsMarkedNotStored(const QLineEdit& field);
