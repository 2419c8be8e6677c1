#pragma once
// The case-intake subsystem's registration at start: the collection titles'
// tab of the folder screen, the folder save's marking of the titles and the
// title export screen.
namespace lavrix::case_intake {

void registerCaseIntake();

} // namespace lavrix::case_intake
