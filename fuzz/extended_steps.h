// The lines of a calculation in extended arithmetic repeated on MPFR, which shares nothing with
// the extended type: each operation rounded to a 64-bit significand, to nearest, ties to even,
// each stored value then rounded to a double, and the faults of the x87 unit where a line
// divides by zero, takes the root of a negative number or stores a value past the double
// range. The operands here are a few doubles deep, far inside the extended exponent range.
#pragma once

#include <mpfr.h>
#include <string>

// A line's fault, by the class name of the program's error.
struct TStepFault {
    std::string className;
};

class TStep {
public:
    TStep(double value) { mpfr_set_d(init(), value, MPFR_RNDN); }
    TStep(const TStep& other) { mpfr_set(init(), other.value_, MPFR_RNDN); }
    TStep& operator=(const TStep& other) {
        mpfr_set(value_, other.value_, MPFR_RNDN);
        return *this;
    }
    ~TStep() { mpfr_clear(value_); }

    friend TStep operator+(const TStep& a, const TStep& b) { return Apply(mpfr_add, a, b); }
    friend TStep operator-(const TStep& a, const TStep& b) { return Apply(mpfr_sub, a, b); }
    friend TStep operator*(const TStep& a, const TStep& b) { return Apply(mpfr_mul, a, b); }
    friend TStep operator/(const TStep& a, const TStep& b) {
        if (mpfr_zero_p(b.value_))
            throw TStepFault{mpfr_zero_p(a.value_) ? "EInvalidOp" : "EZeroDivide"};
        return Apply(mpfr_div, a, b);
    }
    friend TStep Root(const TStep& x) {
        if (mpfr_sgn(x.value_) < 0)
            throw TStepFault{"EInvalidOp"};
        TStep root(0.0);
        mpfr_sqrt(root.value_, x.value_, MPFR_RNDN);
        return root;
    }
    // The store into a double: once more rounded to nearest, subnormals included.
    friend double Store(const TStep& x) {
        const double stored = mpfr_get_d(x.value_, MPFR_RNDN);
        if (stored - stored != 0.0)
            throw TStepFault{"EOverflow"};
        return stored;
    }

private:
    mpfr_ptr init() {
        mpfr_init2(value_, 64);
        return value_;
    }
    using TOperation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
    static TStep Apply(TOperation operation, const TStep& a, const TStep& b) {
        TStep result(0.0);
        operation(result.value_, a.value_, b.value_, MPFR_RNDN);
        return result;
    }

    mpfr_t value_;
};
