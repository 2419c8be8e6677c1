/*
 * Supplies two billing sections of the contract summary, turning the time sheet prices and the
 * project values read from the database into one text line each.
 */
#include "contracts/reports/secoesresumo.h"

#include "contracts/reports/resumocontratos.h"
#include "platform/text/texthelpers.h"

namespace lavrix::contracts {

using ::lavrix::text::s;

// The currency is put before the three amounts through the repeated %3, and brings its own space
// so that an empty currency leaves no gap. The group's name takes precedence over the lawyer when
// it is filled.
QString linhaResumoPreco(const PrecoFichaContrato& p, const QString& moeda)
{
    const QString m = moeda.isEmpty() ? QString() : moeda + s(" ");
    return s("%1 %2 - Normal: %3%4  Não útil: %3%5  Carência: %3%6  Serviço: %7  Setor: %8")
        .arg(p.tipo, p.advGrupoExt.isEmpty() ? p.advogado : p.advGrupoExt, m, p.valor.toBr(2), p.valorFeri.toBr(2),
             p.valorCarencia.toBr(2), p.tipoServico, p.setor);
}

// Falls back to the item's code when it has no description.
QString linhaResumoProjeto(const ProjetoContrato& p)
{
    return s("%1 %2 - Valor: %3  Valor é: %4  Faixa: %5 a %6  Sobre: %7  Tipo do Processo: %8")
        .arg(p.tipo, p.descricaoItem.isEmpty() ? p.codigo : p.descricaoItem, p.valor.toBr(2), p.tipoValor,
             p.valorInicial.toBr(2), p.valorFinal.toBr(2), p.sobre, p.codigoTipoP);
}

// The callbacks capture nothing; database and contract arrive when the summary is built, so it
// reads the data of that moment.
void registraSecoesResumo()
{
    registraSecaoFaturamento(s("Ficha Tempo"), [](db::Database& db, const Contrato& c) {
        QStringList l;
        for (const PrecoFichaContrato& p : dados::precosFichaContrato(db, c.numero)) l << linhaResumoPreco(p, c.moeda);
        return l;
    });
    registraSecaoFaturamento(s("Projeto/Processo"), [](db::Database& db, const Contrato& c) {
        QStringList l;
        for (const ProjetoContrato& p : dados::projetosContrato(db, c.numero)) l << linhaResumoProjeto(p);
        return l;
    });
}

} // namespace lavrix::contracts
