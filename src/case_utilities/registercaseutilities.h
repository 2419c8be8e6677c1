#pragma once
// Registers the case utilities' screens: the client swap and the lawyer
// swap in folders.
namespace lavrix::case_utilities {
void registerCaseUtilities();
}
