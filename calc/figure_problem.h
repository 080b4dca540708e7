// What makes the options of the report's figures unusable; each front end words it.
#pragma once

enum class TFigureProblem {
    None,
    TemperatureStep,        // the step of the temperatures is not positive
    TemperatureOrder,       // the last temperature is below the first
    TooManyTemperatures,    // more than MaxSagTensionRows rows
    TooManySpans,           // more than MaxSectionSpans spans in a section
    SpanNotPositive,        // a span of a section is not positive
    ClearanceWithoutHeight, // a clearance without the height of the supports
    MeanAnnualIncomplete,   // the mean annual temperature or its allowed stress without the other
};
