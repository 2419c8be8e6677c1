#pragma once
// A progress box that keeps its lines, for the store's and readers' tests.
#include "publications/rules/caixalog.h"

#include <QStringList>

namespace lavrix::test {

class LogMemoria : public publications::CaixaLog {
public:
    void limpa() override { linhas.clear(); }
    void adiciona(const QString& l) override { linhas << l; }
    bool contem(const QString& trecho) const
    {
        for (const QString& l : linhas)
            if (l.contains(trecho)) return true;
        return false;
    }
    QStringList linhas;
};

} // namespace lavrix::test
