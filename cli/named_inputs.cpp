/*
 * Sorts NAME=TEXT arguments into text slots, where a slot has the same index as its field in
 * InputFields. The first bad argument ends the loop with a usageError, and the texts stored before
 * it stay in the result.
 */
#include "cli/named_inputs.h"

#include <algorithm>

namespace {

std::string KnownNames() {
    std::string names;
    for (const TInputField& field : InputFields)
        names += (names.empty() ? "" : ", ") + std::string(field.name);
    return names;
}

} // namespace

TNamedInputs ReadNamedInputs(const std::vector<std::string>& arguments) {
    TNamedInputs result;
    for (const std::string& argument : arguments) {
        // Only the first '=' splits: "NAME=b=c" gives the text "b=c", and "NAME=" gives an empty
        // text that still counts as given if the name comes again.
        const std::size_t equals = argument.find('=');
        if (equals == std::string::npos) {
            result.usageError = "'" + argument + "' is not of the form NAME=TEXT";
            return result;
        }
        const std::string_view name = std::string_view(argument).substr(0, equals);
        const auto field = std::find_if(InputFields.begin(), InputFields.end(),
                                        [&](const TInputField& f) { return f.name == name; });
        if (field == InputFields.end()) {
            result.usageError = "unknown input name '" + std::string(name) + "' (the names are " +
                                KnownNames() + ")";
            return result;
        }
        std::optional<std::string>& text = result.texts[field - InputFields.begin()];
        if (text) {
            result.usageError = "the input " + std::string(name) + " is given twice";
            return result;
        }
        text = argument.substr(equals + 1);
    }
    return result;
}
