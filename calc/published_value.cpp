/*
 * Turns a field's identity into its text through a switch that spells each enumerator as it is
 * declared. The results are string literals, so they stay valid for the whole program and are not
 * to be freed.
 */
#include "calc/published_value.h"

const char* ResultFieldName(TResultField field) {
    switch (field) {
    case TResultField::H1:
        return "H1";
    case TResultField::DDL:
        return "DDL";
    case TResultField::AL:
        return "AL";
    case TResultField::Qlda:
        return "Qlda";
    case TResultField::Qgor:
        return "Qgor";
    case TResultField::Qvert:
        return "Qvert";
    case TResultField::Q2:
        return "Q2";
    case TResultField::FirstTemperature:
        return "FirstTemperature";
    case TResultField::FirstLoad:
        return "FirstLoad";
    case TResultField::SecondTemperature:
        return "SecondTemperature";
    case TResultField::SecondLoad:
        return "SecondLoad";
    case TResultField::K:
        return "K";
    case TResultField::B:
        return "B";
    case TResultField::H2:
        return "H2";
    case TResultField::Sag:
        return "Sag";
    case TResultField::WireLength:
        return "WireLength";
    }
    // Reached only by a number outside the enumeration, as each enumerator returns above; the
    // caller then gets an empty string, not null.
    return "";
}
