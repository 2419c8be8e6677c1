#pragma once
// The agenda's task list as the screens that dock beside it see it. The
// agenda installs it at start; while none is installed (or the list is not
// showing) the docking screens are maximised.
class QWidget;

namespace lavrix::core {

class ListaTarefas {
public:
    virtual ~ListaTarefas() = default;
    // The task list window while it is open and showing; nullptr otherwise.
    virtual QWidget* janela() const = 0;
    // Closes the task list when it is open (the spreadsheet case import
    // closes it before it runs).
    virtual void fecha() = 0;
};

} // namespace lavrix::core
