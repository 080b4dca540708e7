// The results of one run, gathered from what it publishes, for showing them again later.
#pragma once

#include "calc/calculation_run.h"
#include "calc/published_fields.h"

class TRunResults {
public:
    // Forgets the values of an earlier run.
    void Clear();
    // Keeps one published value in its field of the results. Raises std::invalid_argument for
    // an id that names no field of them: a load of a case, a case's field outside cases 1 to 4.
    void Store(TValueId id, double value);
    // True once the run has published all its values.
    bool Complete() const { return stored_ == PublishedValueCount; }
    const TLineResults& Results() const { return results_; }

private:
    TLineResults results_;
    std::size_t stored_ = 0;
};

// The value of the results that a run publishes as id; raises as Store does.
double ResultValue(const TLineResults& results, TValueId id);
