#pragma once
// What the contract billing screen offers its callers and later steps.
//  - CentralFaturamento: the billing central that opened the screen in
//    mode 9 or 10; "Sair" refreshes its grid.
//  - AcoesFatCont: the steps other work installs (core::installService):
//    receivables from the selected lines. While none is installed it answers
//    that the function is not available.
#include <QString>

class QWidget;

namespace lavrix::billing {

class CentralFaturamento {
public:
    virtual ~CentralFaturamento() = default;
    virtual void atualizaGrade() = 0;
};

class AcoesFatCont {
public:
    virtual ~AcoesFatCont() = default;
    virtual void geraContasReceber(QWidget* tela) = 0;
};

} // namespace lavrix::billing
