#include "calc/result_map.h"
#include "calc/run_results.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A distinct number under every id of a complete run reads back unchanged, so no two values
// share a member of the results; the members that no run fills stay 0.
TEST(RunResults, EveryPublishedValueRoundTripsThroughAMemberOfItsOwn) {
    TRunResults run;
    for (std::size_t i = 0; i < PublicationOrder.size(); ++i)
        run.Store(PublicationOrder[i], static_cast<double>(i + 1));
    EXPECT_TRUE(run.Complete());
    for (std::size_t i = 0; i < PublicationOrder.size(); ++i) {
        const TValueId id = PublicationOrder[i];
        EXPECT_EQ(ResultValue(run.Results(), id), static_cast<double>(i + 1))
            << ResultFieldName(id.field) << " of case " << id.caseNumber;
    }
    const TLineResults& results = run.Results();
    EXPECT_EQ(results.cases[0].Sag, 0.0);
    EXPECT_EQ(results.cases[0].WireLength, 0.0);
    EXPECT_EQ(results.cases[2].WireLength, 0.0);
    EXPECT_EQ(results.cases[3].WireLength, 0.0);
}

// A load with a case number, or a case's field without one of the four cases, names no member:
// it is rejected, stores nothing and does not count towards a complete run.
TEST(RunResults, AnIdOfNoMemberIsRejected) {
    using F = TResultField;
    const TValueId ids[] = {{1, F::H1}, {4, F::Q2}, {0, F::K}, {5, F::H2}, {-1, F::FirstLoad}};
    TRunResults run;
    for (const TValueId& id : ids) {
        EXPECT_THROW(run.Store(id, 1.0), std::invalid_argument)
            << ResultFieldName(id.field) << " of case " << id.caseNumber;
        EXPECT_THROW(ResultValue(run.Results(), id), std::invalid_argument)
            << ResultFieldName(id.field) << " of case " << id.caseNumber;
    }
    for (const TValueId& id : PublicationOrder)
        run.Store(id, 0.0);
    EXPECT_TRUE(run.Complete());
}

} // namespace
