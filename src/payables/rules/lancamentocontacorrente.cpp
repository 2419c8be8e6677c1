/*
 * Checks the fields of a current-account entry before it is booked and builds the observation text
 * stored with it; each function works on its arguments alone, and an empty refusal text means
 * acceptance.
 */
#include "payables/rules/lancamentocontacorrente.h"

#include "core/routines/texto.h"

namespace lavrix::payables {

QString RecusaLancamentoContaCorrente(const LancamentoContaCorrente& l)
{
    if (l.portador.trimmed().isEmpty()) return QStringLiteral("Nenhum portador foi selecionado.");
    if (l.tipolan.trimmed().isEmpty()) return QStringLiteral("Nenhum tipo de lancamento foi selecionado.");
    if (l.centro.trimmed().isEmpty()) return QStringLiteral("Nenhum centro foi selecionado.");
    // Blank fields are already refused above, so this sees a filled entry type; " transf " is
    // refused too, since spaces and case are ignored.
    if (l.tipolan.trimmed().compare(QLatin1String("TRANSF"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Tipo de lancamento invalido.");
    if (core::EhGrupo(l.tipolan.trimmed()) || core::EhGrupo(l.portador.trimmed()) || core::EhGrupo(l.centro.trimmed()))
        return QStringLiteral("Grupos nao podem ser selecionados para Contas,Tipos de lancamentos e Centros.");
    return {};
}

bool TipoCompativelComOperacao(const QString& tipoDoTipolan, const QString& operacao)
{
    return tipoDoTipolan.trimmed().compare(operacao.trimmed(), Qt::CaseInsensitive) == 0;
}

QString ObservacaoLancamentoContaCorrente(const LancamentoContaCorrente& l)
{
    // An exact "P" gives the debit wording and every other value the credit one.
    return (l.operacao == QLatin1String("P") ? QStringLiteral("Debito relativo a importacao  ")
                                             : QStringLiteral("Credito relativo a exportacao  ")) +
           l.referencia;
}

} // namespace lavrix::payables
