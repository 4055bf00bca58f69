// Complex and hypercomplex values.
#pragma once

namespace fylex {

struct Complex {
    double re = 0.0;
    double im = 0.0;
    bool operator==(const Complex&) const = default;
};

struct HyperComplex {
    double re = 0.0;
    double im = 0.0;
    double j = 0.0;
    double k = 0.0;
    bool operator==(const HyperComplex&) const = default;
};

}  // namespace fylex
