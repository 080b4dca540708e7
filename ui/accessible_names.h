// A form's fields as a screen reader hears them: each with its accessible name from the
// form's facts, and its caption's label as its buddy, so that the field is labelled by it.
#pragma once

#include "forms/form_facts.h"

#include <span>

class QWidget;

// The fields and labels are the children of client with the names that the facts give.
void NameFields(QWidget& client, std::span<const FormFacts::TFieldName> names);
