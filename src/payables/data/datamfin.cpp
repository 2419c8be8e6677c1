/*
 * Loads the bank accounts, cost sectors and entry types into memory and answers lookups from those
 * copies. Inicia fills the lists and Fecha empties them, so a change in the database shows only
 * after the next Inicia. The active-sector filter is applied when the sectors are read out, and
 * reloading does not reset it.
 */
#include "payables/data/datamfin.h"

#include "core/session.h"
#include "payables/rules/listasfinanceiras.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;

void DatamFin::Inicia()
{
    // The loops below append, so without this a second Inicia would list every row twice.
    Fecha();
    db::Database& base = core::database();

    db::Query b = base.select(s("SELECT Codigo, Descricao, Agencia, Conta, Contato, Saldo, DTFecha, Daempresa, "
                                "Caixa, Status, moeda, COALESCE(CAST(contaPertence AS INTEGER), 0) AS Dono, "
                                "codCliente, codAdvogado FROM rirod_banco ORDER BY Codigo"));
    while (b.next()) {
        ContaBancaria conta{b.text(s("Codigo")), b.text(s("Descricao")), b.text(s("Agencia")),
                            b.text(s("Conta")), b.text(s("Contato")), b.money(s("Saldo")),
                            b.dateTime(s("DTFecha")), b.toInt(s("Daempresa")) == 1};
        conta.caixa = b.toInt(s("Caixa")) == 1;
        // A null status counts as active; only a stored value other than 1 makes the account
        // inactive.
        conta.ativo = b.isNull(s("Status")) || b.toInt(s("Status")) == 1;
        conta.moeda = b.text(s("moeda"));
        const int dono = b.toInt(s("Dono"));
        // Numbers other than 1 and 2, and the null that the query turns into 0, mean no owner.
        conta.contaPertence = dono == 1 ? DonoConta::Cliente : dono == 2 ? DonoConta::Advogado : DonoConta::Nenhum;
        conta.codCliente = b.text(s("codCliente"));
        conta.codAdvogado = b.text(s("codAdvogado"));
        m_bancos.append(conta);
    }

    db::Query st = base.select(
        s("SELECT Codigo, Descricao, SaldoAnt, DataFech, Ativo FROM Rirod_Setor ORDER BY Codigo"));
    while (st.next()) {
        const SetorCusto setor{st.text(s("Codigo")), st.text(s("Descricao")), st.money(s("SaldoAnt")),
                               st.dateTime(s("DataFech")), st.toInt(s("Ativo")) == 1};
        m_setores.append(setor);
    }

    db::Query t = base.select(
        s("SELECT Codigo, Descricao, Tipo, Ativo, Custo FROM Rirod_Tipolan ORDER BY Codigo"));
    while (t.next()) {
        TipoLancamento tipo{t.text(s("Codigo")), t.text(s("Descricao")), t.text(s("Tipo")),
                            t.isNull(s("Ativo")) || t.toInt(s("Ativo")) == 1, t.text(s("Custo")),
                            {}, {}};
        // Both texts are derived once at load, so readers of the list do not compute them again.
        tipo.tipol = tipolTipoLancamento(tipo.tipo);
        tipo.descExt = descExtTipoLancamento(tipo.codigo, tipo.descricao);
        m_tipos.append(tipo);
    }
    // Set last: if a query throws, the module does not report itself open with partly filled
    // lists.
    m_aberto = true;
}

void DatamFin::Fecha()
{
    m_bancos.clear();
    m_setores.clear();
    m_tipos.clear();
    m_aberto = false;
}

QList<SetorCusto> DatamFin::Tsetor() const
{
    // The full list stays in memory, so switching the filter takes effect at the next call without
    // a new query.
    if (!m_soAtivos) return m_setores;
    QList<SetorCusto> ativos;
    for (const SetorCusto& setor : m_setores)
        if (setor.ativo) ativos.append(setor);
    return ativos;
}

std::optional<TipoLancamento> DatamFin::localizaTipo(const QString& codigo) const
{
    // The comparison is exact: case and surrounding spaces count.
    for (const TipoLancamento& tipo : m_tipos)
        if (tipo.codigo == codigo) return tipo;
    return std::nullopt;
}

DatamFin* datamFin()
{
    // The cast also gives nullptr when the installed service is of another class, so callers must
    // test the result.
    return dynamic_cast<DatamFin*>(core::service<core::ModuloFinanceiro>());
}

} // namespace lavrix::payables
