/*
 * Turns a filter value into one SELECT over Rirod_NotaF, with its conditions joined by AND, and
 * opens it on a record set that carries the invoice's statements and derived fields. Filters left
 * empty add no condition, so a default filter lists the whole table by number. The
 * receivable-status mode joins Rirod_ContaPR as alias c, and conditions on c may be added only in
 * that mode. One reopening routine serves both the search and the fixed list of unanswered
 * transmissions, on a new record set or on one the caller keeps. The remaining functions read the
 * choices offered for the filter and sum an invoice's items.
 */
#include "invoices/data/pesquisanotaf.h"

#include "invoices/data/registronotaf.h"

namespace lavrix::invoices {

namespace pesquisa_notaf {

using db::SqlCondition;

// A text column that is NULL or blank.
SqlCondition vazio(const QString& coluna) { return SqlCondition(QStringLiteral("COALESCE(%1, '') = ''").arg(coluna)); }

// Todas yields an empty condition, so the type then restricts nothing; the return after the switch
// does the same for a value outside the enum.
SqlCondition condicaoTipo(TipoFiltroNotaF tipo)
{
    switch (tipo) {
    case TipoFiltroNotaF::Todas: return {};
    // Negating is exact because COALESCE removes NULL first: a NULL number counts as blank and is
    // left out here. Negating a plain comparison with '' would give NULL for such a row, and it
    // would match neither this filter nor its opposite.
    case TipoFiltroNotaF::NFSeGeradas: return vazio(QStringLiteral("n.Numero_NFSE")).negated();
    case TipoFiltroNotaF::NFSeNaoGeradas: return vazio(QStringLiteral("n.Numero_NFSE"));
    case TipoFiltroNotaF::RPSEnviados: return vazio(QStringLiteral("n.protocolo_numero")).negated();
    case TipoFiltroNotaF::RPSNaoEnviados: return vazio(QStringLiteral("n.protocolo_numero"));
    case TipoFiltroNotaF::Homologacao: return SqlCondition::equals(QStringLiteral("n.rps_Homologacao"), 1);
    // Either status is enough: the RPS status (2 or 4) or the invoice's own (2 or 3).
    case TipoFiltroNotaF::Canceladas:
        return SqlCondition::in(QStringLiteral("n.rps_status"), {2, 4}) ||
               SqlCondition::in(QStringLiteral("n.Status"), {2, 3});
    // Only a NULL protocol counts here, while RPSNaoEnviados also takes an empty one.
    case TipoFiltroNotaF::ErroProcessamento:
        return SqlCondition(QStringLiteral("n.protocolo_numero IS NULL")) &&
               SqlCondition::equals(QStringLiteral("n.rps_Enviada"), 1);
    // Imported invoices carry this word in place of a protocol number, so RPSEnviados lists them
    // too.
    case TipoFiltroNotaF::Importadas:
        return SqlCondition::equals(QStringLiteral("n.protocolo_numero"), QStringLiteral("IMPORTADO"));
    }
    return {};
}

// The options overlap. Status 2 matches both Enviadas and NFSeGeradas, and status 4 matches
// Enviadas alone among those that test the status. Homologacao and ErroEnvio look at other columns
// and combine with no status.
SqlCondition condicaoGateway(OpcaoGatewayNotaF opcao)
{
    const QString status = QStringLiteral("n.StatusNotazz");
    switch (opcao) {
    case OpcaoGatewayNotaF::Todas: return {};
    case OpcaoGatewayNotaF::NaoEnviadas: return SqlCondition::equals(status, 0);
    case OpcaoGatewayNotaF::Enviadas: return SqlCondition(QStringLiteral("n.StatusNotazz > ?"), {0});
    case OpcaoGatewayNotaF::NFSeGeradas: return SqlCondition::equals(status, 2);
    case OpcaoGatewayNotaF::NFSeNaoGeradas: return SqlCondition::in(status, {1, 3, 6, 7});
    case OpcaoGatewayNotaF::Canceladas: return SqlCondition::equals(status, 5);
    case OpcaoGatewayNotaF::Homologacao: return SqlCondition::equals(QStringLiteral("n.AmbienteNotazz"), 0);
    case OpcaoGatewayNotaF::ErroEnvio: return SqlCondition::equals(QStringLiteral("n.ErroEnvioNotazz"), 1);
    }
    return {};
}

// The result goes into the statement as text, since a column name cannot be bound; it therefore
// comes from this fixed set. Numero leaves the switch to share the final return with values
// outside the enum.
QString ordem(OrdemNotaF o)
{
    switch (o) {
    case OrdemNotaF::Cliente: return QStringLiteral("n.Nome");
    case OrdemNotaF::Data: return QStringLiteral("n.Data");
    case OrdemNotaF::NumeroNFSe: return QStringLiteral("n.Numero_NFSE");
    case OrdemNotaF::Numero: break;
    }
    return QStringLiteral("n.Numero");
}

// The text filters compared by equality (live mode only).
void igualSePreenchido(SqlCondition& c, const QString& coluna, const QString& texto)
{
    if (!texto.trimmed().isEmpty()) c &= SqlCondition::equals(coluna, texto.trimmed());
}

// The text is tested as given, so callers trim it first; a lone space would otherwise become a
// prefix to match.
void prefixoSePreenchido(SqlCondition& c, const QString& coluna, const QString& texto)
{
    if (!texto.isEmpty()) c &= SqlCondition::startsWith(coluna, texto);
}

} // namespace pesquisa_notaf

// The code is compared as text after trimming: "3550308 " gives 4, while the same code without its
// last digit gives 0.
int CidadeNFSeDoIBGE(const QString& ibge)
{
    const QString c = ibge.trimmed();
    if (c == QLatin1String("3106200")) return 1;
    if (c == QLatin1String("3144805")) return 2;
    if (c == QLatin1String("4314902")) return 3;
    if (c == QLatin1String("3550308")) return 4;
    return 0;
}

// Every condition is gathered in c before any SQL is built. The clause and its parameters are both
// taken from c at the end, so a new filter must be added before that point or its value and
// placeholder are lost.
ComandoPesquisaNotaF MontaPesquisaNotaF(const FiltroNotaF& f)
{
    using db::SqlCondition;
    using namespace pesquisa_notaf;
    SqlCondition c;
    prefixoSePreenchido(c, QStringLiteral("n.Cliente"), f.cliente.trimmed());
    // The outer test guarantees that cli holds at least one condition, so the subquery's WHERE is
    // never left empty. The placeholders stay positional and the values follow in the same order:
    // group 3 with project 8 binds 3, then 8, and the client must satisfy both.
    if (f.grupoFinanceiro || f.empreendimento) {
        SqlCondition cli;
        if (f.grupoFinanceiro) cli &= SqlCondition::equals(QStringLiteral("codigo_grupofinanceiro"), *f.grupoFinanceiro);
        if (f.empreendimento) cli &= SqlCondition::equals(QStringLiteral("codigo_empreendimento"), *f.empreendimento);
        c &= SqlCondition(QStringLiteral("n.Cliente IN (SELECT Codigo FROM Rirod_CliFor WHERE ") + cli.positionalSql() +
                              QLatin1Char(')'),
                          cli.values());
    }
    // The account number counts only on invoices flagged as using a customer account.
    if (!f.contaCliente.trimmed().isEmpty())
        c &= SqlCondition::equals(QStringLiteral("n.UsaPRConta"), 1) &&
             SqlCondition::equals(QStringLiteral("n.PRConta"), f.contaCliente.trimmed());
    // The text is not trimmed, so typed spaces are part of the search. Escaping makes "50%" match
    // those three characters and not a 50 followed by anything.
    if (!f.observacao.isEmpty())
        c &= SqlCondition(QStringLiteral("n.OBS LIKE ? ESCAPE '\\'"),
                          {QLatin1Char('%') + db::escapeLike(f.observacao) + QLatin1Char('%')});
    if (f.semTomador) c &= SqlCondition::equals(QStringLiteral("n.nfse_semtomador"), 1);
    prefixoSePreenchido(c, QStringLiteral("n.Numero"), f.numero.trimmed());
    prefixoSePreenchido(c, QStringLiteral("n.nossonumero"), f.nossoNumero.trimmed());
    // The end day is included by comparing with the start of the next one: 1 to 31 March runs from
    // 1 March 00:00 to before 1 April 00:00, so a row of 31 March 18:30 is listed. An invalid date
    // passes an empty bound for its side. In the receivable-status mode the range applies to the
    // due date.
    if (f.usarDatas && (f.inicio.isValid() || f.fim.isValid())) {
        const QString coluna = f.statusCpr ? QStringLiteral("c.Dt_Vencim") : QStringLiteral("n.Data");
        c &= SqlCondition::halfOpen(coluna, f.inicio.isValid() ? QVariant(f.inicio.startOfDay()) : QVariant(),
                                    f.fim.isValid() ? QVariant(f.fim.addDays(1).startOfDay()) : QVariant());
    }
    // Invoices without a unit stay in the list whatever unit is chosen, and "01" also brings
    // "0102".
    if (!f.unidade.trimmed().isEmpty())
        c &= SqlCondition::startsWith(QStringLiteral("n.Unidade"), f.unidade.trimmed()) ||
             vazio(QStringLiteral("n.Unidade"));
    prefixoSePreenchido(c, QStringLiteral("n.Codigo_Comp"), f.codigoPasta.trimmed());
    // 7 is a choice of the list and not a status to compare with, so it is expanded to 0 to 3
    // here.
    if (f.statusCpr && f.situacaoCpr) {
        if (*f.situacaoCpr == kSituacaoCprEmAberto)
            c &= SqlCondition::in(QStringLiteral("c.Status"), {0, 1, 2, 3});
        else
            c &= SqlCondition::equals(QStringLiteral("c.Status"), *f.situacaoCpr);
    }
    if (f.prefeitura) {
        const SqlCondition cidade = SqlCondition::equals(QStringLiteral("n.Cidade_NFSe"), f.prefeitura->cidade);
        // The IBGE code widens the match: an invoice is listed when either its city code or its
        // IBGE code agrees.
        if (f.usaNFSePorUnidade && !f.prefeitura->ibge.trimmed().isEmpty())
            c &= cidade ||
                 SqlCondition::equals(QStringLiteral("n.codigo_municipio_IBGE"), f.prefeitura->ibge.trimmed());
        else
            c &= cidade;
    }
    // In the receivable-status mode these numbers and the type are ignored, even when filled in.
    if (!f.statusCpr) {
        igualSePreenchido(c, QStringLiteral("n.Numero_NFSE"), f.numeroNFSe);
        igualSePreenchido(c, QStringLiteral("n.Numero_NFSE_Subst"), f.numeroNFSeSubstituida);
        igualSePreenchido(c, QStringLiteral("n.rps_numero"), f.numeroLote);
        igualSePreenchido(c, QStringLiteral("n.protocolo_numero"), f.numeroConfLote);
        c &= condicaoTipo(f.tipo);
    }
    if (f.cidadeNFSe) c &= SqlCondition::equals(QStringLiteral("n.Cidade_NFSe"), *f.cidadeNFSe);
    // The unit restriction applies even when the gateway option is Todas, so an invoice with a
    // NULL unit drops out.
    if (f.integracaoGateway)
        c &= SqlCondition(QStringLiteral("n.Unidade IN (SELECT Codigo FROM Rirod_Unidade WHERE UsaNotazz = ?)"), {1}) &&
             condicaoGateway(f.gateway);

    ComandoPesquisaNotaF cmd;
    // Only the invoice's columns are selected, so the joined receivable adds rows but no fields.
    cmd.sql = QStringLiteral("SELECT n.* FROM Rirod_NotaF n");
    if (f.statusCpr) cmd.sql += QStringLiteral(" JOIN Rirod_ContaPR c ON c.NumNf = n.Numero");
    // The constant condition lets the clause begin with AND, or be empty, without a special case.
    cmd.sql += QStringLiteral(" WHERE 1 = 1") + c.andClause() + QStringLiteral(" ORDER BY ") + ordem(f.ordem);
    // Rows of the same invoice tie on its columns; the receivable's id gives them a fixed order.
    if (f.statusCpr) cmd.sql += QStringLiteral(", c.Cpr_Ident");
    cmd.params = c.params();
    return cmd;
}

namespace pesquisa_notaf {

// The set may still hold the previous search, so it is closed and its old parameters are cleared
// before the new ones are bound.
void reabre(db::RecordSet& notas, const db::Database& db, const QString& sql, const db::Params& params,
            const QString& perfil, bool somenteLeitura)
{
    if (notas.isActive()) notas.close();
    notas.setDatabase(db);
    notas.setSql(sql);
    notas.clearParams();
    for (auto it = params.cbegin(); it != params.cend(); ++it) notas.setParam(it.key(), it.value());
    // Valor_liq marks a set that is already configured, which keeps the derived fields from being
    // added twice. A reused set therefore keeps the perfil of its first configuration.
    if (!notas.findField(QStringLiteral("Valor_liq"))) ConfiguraRegistroNotaF(notas, perfil);
    // Set on each reopening, because the same record set can pass from the read-only mode to the
    // live one and back.
    notas.setReadOnly(somenteLeitura);
    notas.open();
}

// Stricter than the ErroProcessamento filter: an invoice that already has an NFS-e number is left
// out.
const QString kSqlErroProcessamento = QStringLiteral(
    "SELECT * FROM Rirod_NotaF WHERE protocolo_numero IS NULL AND rps_Enviada = 1 "
    "AND COALESCE(Numero_NFSE, '') = '' ORDER BY Data");

} // namespace pesquisa_notaf

void AbrePesquisaNotaF(db::RecordSet& notas, const db::Database& db, const FiltroNotaF& filtro, const QString& perfil)
{
    const ComandoPesquisaNotaF cmd = MontaPesquisaNotaF(filtro);
    pesquisa_notaf::reabre(notas, db, cmd.sql, cmd.params, perfil, filtro.statusCpr);
}

std::unique_ptr<db::RecordSet> AbrePesquisaNotaF(const db::Database& db, const FiltroNotaF& filtro,
                                                 const QString& perfil)
{
    auto rs = std::make_unique<db::RecordSet>();
    AbrePesquisaNotaF(*rs, db, filtro, perfil);
    return rs;
}

void AbreNotasComErroProcessamento(db::RecordSet& notas, const db::Database& db, const QString& perfil)
{
    pesquisa_notaf::reabre(notas, db, pesquisa_notaf::kSqlErroProcessamento, {}, perfil, false);
}

std::unique_ptr<db::RecordSet> AbreNotasComErroProcessamento(const db::Database& db, const QString& perfil)
{
    auto rs = std::make_unique<db::RecordSet>();
    AbreNotasComErroProcessamento(*rs, db, perfil);
    return rs;
}

QList<PrefeituraNotaF> ListaPrefeituras(db::Database& db)
{
    QList<PrefeituraNotaF> lista;
    // DISTINCT gives one entry for several units of the same municipality, and the join drops
    // units whose municipality code is not in the table.
    auto q = db.select(QStringLiteral("SELECT DISTINCT u.codigo_municipio, m.nome FROM Rirod_Unidade u "
                                      "JOIN Rirod_Municipio_ibge m ON m.codigo = u.codigo_municipio "
                                      "WHERE m.nfse_integrada = 1 ORDER BY m.nome"));
    while (q.next()) {
        PrefeituraNotaF p;
        p.nome = q.text(QStringLiteral("nome"));
        p.ibge = q.text(QStringLiteral("codigo_municipio")).trimmed();
        p.cidade = CidadeNFSeDoIBGE(p.ibge);
        lista << p;
    }
    return lista;
}

ListasPesquisaNotaF LeListasPesquisaNotaF(db::Database& db)
{
    // The statements below name their columns codigo and nome so that this one reader serves all
    // three lists.
    const auto le = [&db](const QString& sql) {
        QList<OpcaoListaNotaF> l;
        db::Query q = db.select(sql);
        while (q.next()) l.append({q.value(QStringLiteral("codigo")), q.text(QStringLiteral("nome"))});
        return l;
    };
    ListasPesquisaNotaF r;
    r.gruposFinanceiros = le(QStringLiteral("SELECT codigo_grupofinanceiro AS codigo, nome_grupofinanceiro AS nome "
                                            "FROM rirod_grupofinanceiro ORDER BY nome_grupofinanceiro"));
    r.empreendimentos = le(QStringLiteral("SELECT codigo_empreendimento AS codigo, nome_empreendimento AS nome "
                                          "FROM rirod_empreendimento ORDER BY nome_empreendimento"));
    r.unidades = le(QStringLiteral("SELECT Codigo AS codigo, Codigo AS nome FROM Rirod_Unidade ORDER BY Codigo"));
    return r;
}

Currency TotalItensNotaF(db::Database& db, const QString& numero)
{
    // SUM over no rows gives NULL, not 0; the conversion to Currency takes care of it.
    return Currency::fromVariant(
        db.scalar(QStringLiteral("SELECT SUM(Valor) FROM Rirod_NotaFDet WHERE Numero = :n"), {{QStringLiteral("n"), numero}}));
}

} // namespace lavrix::invoices
