#include "platform/guarded_call.h"

#include "platform/error_text.h"
#include "platform/fpu.h"

TFault FaultOf(const Exception& error) {
    // A fault can leave flags and registers behind.
    if (dynamic_cast<const EMathError*>(&error) != nullptr)
        ResetFloatingPointUnit();
    return {error.ClassName(), error.Message(), ErrorBoxText(error.Message())};
}
