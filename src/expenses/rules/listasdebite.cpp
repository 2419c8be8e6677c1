/*
 * Decides row by row what the drop-down lists offer, using just the arguments and the
 * installation's behaviour profile. TiposPermitidosContrato differs: it turns a contract into a
 * list of codes, which TipoOferecidoContrato then takes for each expense type. In the optional
 * lists, nullopt means no restriction, whereas a list that is present but empty rejects every row.
 */
#include "expenses/rules/listasdebite.h"

#include "expenses/rules/perfisdebite.h"

namespace lavrix::expenses {

namespace {

bool permitidoListaDebite(const std::optional<QStringList>& permitidos, const QString& codigo)
{
    // The row's code is trimmed but the entries of permitidos are not, so those must come without
    // surrounding spaces.
    return !permitidos || permitidos->contains(codigo.trimmed(), Qt::CaseInsensitive);
}

bool instalacaoEntreDebite(const QString& instalacao, std::initializer_list<const char*> nomes)
{
    for (const char* n : nomes)
        if (instalacao.trimmed().compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return true;
    return false;
}

} // namespace

bool AdvogadoOferecidoDebite(const AdvogadoDebite& a, const QString& instalacao, bool segundoAdvogado,
                             const std::optional<QStringList>& permitidos)
{
    if (!a.ativo || !permitidoListaDebite(permitidos, a.codigo)) return false;
    // True when this list leaves correspondents out; the list for the second lawyer does so for
    // fewer installations.
    const bool semCorrespondentes =
        segundoAdvogado ? instalacaoEntreDebite(instalacao, {"Merrow"}) : instalacaoEntreDebite(instalacao, {"Gorsk", "Merrow"});
    return !(semCorrespondentes && a.correspondente);
}

bool SetorOferecidoDebite(const SetorDebite& st, const QString& instalacao, bool inserindo, bool setorCustoInativo,
                          const std::optional<QStringList>& permitidos)
{
    if (!permitidoListaDebite(permitidos, st.codigo)) return false;
    // Under such a profile "01." is dropped as a group code, while "01.9" goes on to the checks
    // below.
    if (ComportamentoDebiteDaInstalacao(instalacao).setoresTodosPorCodigo && st.codigo.trimmed().endsWith(QLatin1Char('.')))
        return false;
    if (setorCustoInativo || instalacaoEntreDebite(instalacao, {"QuillonRJ", "QuillonSP", "QuillonBH"})) return st.ativo;
    if (inserindo && instalacaoEntreDebite(instalacao, {"Merrow"}))
        return st.codigo.trimmed() != QLatin1String("1") && st.codigo.trimmed() != QLatin1String("01.9");
    return true;
}

bool TipoOferecidoDebite(const TipoDebite& t) { return t.ativo; }

std::optional<QStringList> TiposPermitidosContrato(const DespesasContrato& d)
{
    if (d.regime <= 0 || d.regime > 3) return std::nullopt;
    QStringList codigos;
    // Regime 2 takes every listed type whatever its authorisation; 1 and 3 skip the blocked ones.
    // With A "Bloqueada" and B not, regime 1 gives B and regime 2 gives A and B.
    for (const TipoDespesaContrato& t : d.tipos)
        if (d.regime == 2 || t.autorizacao.compare(QLatin1String("Bloqueada"), Qt::CaseInsensitive) != 0) codigos << t.codigo;
    if (codigos.isEmpty()) return std::nullopt;
    return codigos;
}

bool TipoOferecidoContrato(const TipoDebite& t, const std::optional<QStringList>& doContrato)
{
    // Codes are compared exactly here, with neither trimming nor case folding, so the contract and
    // the type list must spell them alike.
    return TipoOferecidoDebite(t) && (!doContrato || doContrato->contains(t.codigo));
}

bool SolicitanteOferecidoDebite(const SolicitanteDebite& c) { return c.status == 0; }

bool CidadeOferecidaDebite(const CidadeDebite& c, const QString& ufEscolhida)
{
    const QString uf = ufEscolhida.trimmed();
    return uf.isEmpty() || c.uf.trimmed().isEmpty() || c.uf.trimmed().compare(uf, Qt::CaseInsensitive) == 0;
}

bool ContaOferecidaDebite(const ContaDebite& c, const QString& cliente)
{
    // Unlike the state in CidadeOferecidaDebite, the client's code is compared with regard to
    // letter case.
    return cliente.trimmed().isEmpty() || c.cliente.trimmed() == cliente.trimmed();
}

} // namespace lavrix::expenses
