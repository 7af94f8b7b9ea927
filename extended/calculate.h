#pragma once

class Cool;

namespace Functions {

// Applies the pending operator of the extended window to its running result and its operand,
// and writes the running result in the result base. The first operand of a chain becomes the
// running result itself. A failed division is told to the user here and changes nothing; any
// other engine failure is thrown before a control has changed.
void Calculate(Cool& cool);

}  // namespace Functions
