#pragma once
// Registration of the folder workflow at the program's start: the action
// runner for the case folder screens (a service and the long-lived runner
// module), the workflow designer screen and the deletion of a folder's
// workflow history with the folder.
namespace lavrix::workflow {

void registerWorkflow();

} // namespace lavrix::workflow
