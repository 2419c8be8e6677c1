#include "bankslips/rules/quitacaoboleto.h"

#include "bankslips/data/baixaboletodados.h"

namespace lavrix::bankslips {

bool QuitaBoletoCPRsBaixadas(db::Database& db, int codigoBoleto)
{
    const QList<CPRQuitacao> cprs = LeCPRsDoBoletoAberto(db, codigoBoleto);
    if (cprs.isEmpty()) return false;
    Currency soma, juros, desconto;
    QDateTime maiorData;
    for (const CPRQuitacao& c : cprs) {
        if (c.status != 4) return false;
        soma += c.valor;
        if (c.valorPg > c.valor) juros += c.valorPg - c.valor;
        if (c.valor > c.valorPg) desconto += c.valor - c.valorPg;
        if (c.dtBaixa.isValid() && (!maiorData.isValid() || c.dtBaixa > maiorData)) maiorData = c.dtBaixa;
    }
    if (!maiorData.isValid() || soma + juros - desconto <= Currency()) return false;
    QuitaBoletoPelasCPRs(db, codigoBoleto, juros, desconto, maiorData.date());
    return true;
}

void ReabreBoleto(db::Database& db, int codigoBoleto)
{
    ReabreBoletoQuitado(db, codigoBoleto);
}

} // namespace lavrix::bankslips
