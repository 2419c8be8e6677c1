/*
 * Turns the search panel's criteria and the user's access into one bound SELECT over Rirod_Debite.
 * MontaPesquisaDebites gathers SqlCondition pieces in a list, some of them from the helpers above
 * it, joins them with AND, lets the saved numbers in with an OR, and puts the result between a
 * fixed SELECT and the chosen order. An empty SqlCondition stands for "no restriction" throughout,
 * so a helper with nothing to ask returns one. CodigosRestritosPerfil returns the three-way result
 * that setor and unidade read from the user: nullopt for unrestricted, an empty list for nothing
 * permitted, otherwise the permitted codes.
 */
#include "expenses/data/pesquisadebites.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::expenses {

using ::lavrix::text::s;
using db::SqlCondition;

namespace {

QVariantList variantesPesquisaDebite(const QStringList& l)
{
    QVariantList v;
    for (const QString& x : l) v << x;
    return v;
}

// A condition false for every row. An empty profile list has to become this, because an empty
// SqlCondition would lift the restriction instead.
const SqlCondition& nada()
{
    static const SqlCondition c(QStringLiteral("1 = 0"));
    return c;
}

// The codes of a profile list, or nothing at all for an empty one.
SqlCondition dentroDaLista(const QString& coluna, const QStringList& lista)
{
    return lista.isEmpty() ? nada() : SqlCondition::in(coluna, variantesPesquisaDebite(lista));
}

// Both forms of "no unit" are tested, since a comparison with '' is not true for NULL.
const SqlCondition& semUnidade()
{
    static const SqlCondition c(QStringLiteral("(D.Unidade IS NULL OR D.Unidade = '')"));
    return c;
}

bool instalacaoMervot(const QString& instalacao) { return instalacao.trimmed().compare(s("Mervot"), Qt::CaseInsensitive) == 0; }

// Matches three whole names after trimming and upper-casing: " quillonsp " passes, "QUILLON" alone
// does not.
bool instalacaoQuillon(const QString& instalacao)
{
    const QString i = instalacao.trimmed().toUpper();
    return i == s("QUILLONSP") || i == s("QUILLONBH") || i == s("QUILLONRJ");
}

// The own-expenses and status rule.
QList<SqlCondition> advogadoEStatus(const FiltroRegistroDebites& f, const UsuarioPesquisaDebite& u)
{
    QList<SqlCondition> c;
    // An expense is the user's own when either column names them, as its lawyer or by login.
    const SqlCondition proprios =
        SqlCondition::equals(s("D.Advogado"), u.advogado) || SqlCondition::equals(s("D.Usuario"), u.login);
    // This branch leaves out the own-expenses condition, so the user sees everybody's. A status of
    // -1 adds no filter; 0 is a real status, hence the test for >= 0.
    if (u.todosStatus) {
        // The lawyer is chosen from a list: its code is compared whole.
        if (!f.advogado.trimmed().isEmpty()) c << SqlCondition::equals(s("D.Advogado"), f.advogado.trimmed());
        if (f.status >= 0) c << SqlCondition::equals(s("D.Status"), f.status);
    } else if (instalacaoMervot(u.instalacao) && u.statusRestrito) {
        c << proprios;
        if (f.status >= 0) c << SqlCondition::equals(s("D.Status"), f.status);
    } else {
        c << proprios;
        // The chosen status only switches this filter on: 3 still compares with 0, and -1 lists
        // the user's own expenses in every status.
        if (f.status >= 0) c << SqlCondition::equals(s("D.Status"), 0);
    }
    return c;
}

SqlCondition setor(const FiltroRegistroDebites& f, const UsuarioPesquisaDebite& u)
{
    const QString digitado = f.setor.trimmed();
    if (!u.setoresPerfil) return digitado.isEmpty() ? SqlCondition() : SqlCondition::startsWith(s("D.Setor"), digitado);
    const QStringList& l = *u.setoresPerfil;
    // The profile list applies whatever was typed, and with an empty list this is already the
    // condition that matches nothing.
    SqlCondition c = dentroDaLista(s("D.Setor"), l);
    // A typed sector narrows only within the list.
    bool comeca = false;
    // The typed prefix counts only if some listed code starts with it. With the list 1.01 and
    // 2.03, "1" narrows to 1.01, while "9" fits neither and leaves both. The isEmpty test is
    // needed because every code starts with an empty string.
    for (const QString& codigo : l) comeca = comeca || (!digitado.isEmpty() && codigo.startsWith(digitado, Qt::CaseInsensitive));
    if (comeca) c &= SqlCondition::startsWith(s("D.Setor"), digitado);
    return c;
}

SqlCondition unidade(const FiltroRegistroDebites& f, const UsuarioPesquisaDebite& u)
{
    const QString escolhida = f.unidade.trimmed();
    if (!escolhida.isEmpty()) {
        // A unit outside the profile's list lists only expenses without unit.
        if (u.unidadesPerfil && !u.unidadesPerfil->contains(escolhida, Qt::CaseInsensitive)) return semUnidade();
        // Expenses without a unit come along with the chosen one, so they stay visible under every
        // unit filter.
        return SqlCondition::equals(s("D.Unidade"), escolhida) || semUnidade();
    }
    // With an empty list the first half matches nothing, which leaves just the expenses without
    // unit.
    if (u.unidadesPerfil) return dentroDaLista(s("D.Unidade"), *u.unidadesPerfil) || semUnidade();
    return {};
}

SqlCondition ged(const FiltroRegistroDebites& f, const UsuarioPesquisaDebite& u)
{
    if (f.ged == GedDebite::Todos) return {};
    // Only documents dated after this day count: 30 days before the start of the date filter, or
    // 180 days before the server date when that filter is off or has no start. A start of 31 March
    // gives 1 March.
    const QDate corte = f.usarDatas && f.de.isValid() ? f.de.addDays(-30) : u.hoje.addDays(-180);
    // The number is cast to text to be compared with Id_codigo_or, the key of the document link;
    // Id_tabela_or limits the links to those of expenses.
    const SqlCondition comDocumento(
        s("CAST(D.Numero AS VARCHAR(20)) IN (SELECT L.Id_codigo_or FROM Rirod_GEDlig L INNER JOIN Rirod_Ged_Main G "
          "ON G.ID_doc = L.Id_id_doc WHERE L.Id_tabela_or = 'Debite' AND G.Data > ?)"),
        {QVariant(corte.startOfDay())});
    // "Sem" is the negation of the whole test, so an expense whose documents are all older than
    // the cut-off is listed as having none.
    return f.ged == GedDebite::Com ? comDocumento : comDocumento.negated();
}

// Nomeadv and Nomecli are aliases of the SELECT in MontaPesquisaDebites and must be renamed in
// both places. D.Numero closes each order to settle ties.
QString ordem(const FiltroRegistroDebites& f, const UsuarioPesquisaDebite& u)
{
    switch (f.ordem) {
    case OrdemDebites::Numero: return s(" ORDER BY D.Numero");
    case OrdemDebites::Advogado: return s(" ORDER BY Nomeadv, D.Numero");
    case OrdemDebites::Cliente: return s(" ORDER BY Nomecli, D.Numero");
    case OrdemDebites::Data: return s(" ORDER BY D.Data, D.Numero");
    case OrdemDebites::TipoServico: return s(" ORDER BY D.TipoDeb, D.Numero");
    case OrdemDebites::ClienteTipo: return s(" ORDER BY Nomecli, D.Tipo, D.Numero");
    case OrdemDebites::ContaIdentificadora:
        // The client goes first here, which keeps each client's accounts together; elsewhere equal
        // account codes of different clients sort side by side.
        return instalacaoQuillon(u.instalacao) ? s(" ORDER BY D.Cliente, D.PRConta, D.Numero") : s(" ORDER BY D.PRConta, D.Numero");
    }
    return s(" ORDER BY D.Numero");
}

} // namespace

ConsultaPesquisaDebites MontaPesquisaDebites(const FiltroRegistroDebites& f, const UsuarioPesquisaDebite& u)
{
    // Each piece added below narrows the result further, and a blank criterion adds none.
    QList<SqlCondition> c = advogadoEStatus(f, u);
    if (!f.advServ.trimmed().isEmpty()) c << SqlCondition::equals(s("D.AdvServ"), f.advServ.trimmed());
    // Confidential folders: the user's own, as partner or listed.
    if (u.usaPastaConfidencial && !u.veConfidenciais)
        c << SqlCondition(s("(P.Codigo_Comp IS NULL OR COALESCE(P.pasta_confidencial, 0) = 0 OR P.Advogado = ? "
                            "OR P.AdvogadoSocio = ? OR EXISTS (SELECT 1 FROM Rirod_PASTAS_ADV PA "
                            "WHERE PA.Codigo_Comp = P.Codigo_Comp AND PA.Codigo = ?))"),
                          {u.advogado, u.advogado, u.advogado});
    // The client: "Igual" is an equality, so a "%" never lists every client.
    if (const QString cliente = f.cliente.trimmed(); !cliente.isEmpty())
        c << (f.clienteIgual ? SqlCondition::equals(s("D.Cliente"), cliente) : SqlCondition::startsWith(s("D.Cliente"), cliente));
    if (!f.cpf.trimmed().isEmpty()) c << SqlCondition::startsWith(s("D.cpf"), f.cpf.trimmed());
    if (!f.fatura.trimmed().isEmpty()) c << SqlCondition::startsWith(s("D.Fatura"), f.fatura.trimmed());
    bool ok = false;
    const int numero = f.numero.trimmed().toInt(&ok);
    // Text that is not an integer, or is too large for one, searches for -1 rather than dropping
    // the filter: "12a" must not list every expense.
    if (!f.numero.trimmed().isEmpty()) c << SqlCondition::equals(s("D.Numero"), ok ? numero : -1);
    if (!f.conta.trimmed().isEmpty()) c << SqlCondition::equals(s("D.PRConta"), f.conta.trimmed());
    // The upper bound is the start of the following day, so expenses with a time on the last day
    // are kept: 1 to 31 March becomes from 1 March 00:00 to before 1 April 00:00.
    if (f.usarDatas)
        c << SqlCondition::halfOpen(s("D.Data"), f.de.isValid() ? QVariant(f.de.startOfDay()) : QVariant(),
                                    f.ate.isValid() ? QVariant(f.ate.addDays(1).startOfDay()) : QVariant());
    // Finds the dependent expenses together with the one they depend on: "120" matches Depende
    // '120' or Numero 120. Text that is no integer leaves the second half at -1.
    if (const QString depende = f.depende.trimmed(); !depende.isEmpty()) {
        bool inteiro = false;
        const int n = depende.toInt(&inteiro);
        c << (SqlCondition::equals(s("D.Depende"), depende) || SqlCondition::equals(s("D.Numero"), inteiro ? n : -1));
    }
    // The amounts are optionals, so a typed zero is a criterion and only an unset one is skipped.
    if (f.valor) c << SqlCondition::equals(s("D.Valor_Adv"), f.valor->toVariant());
    if (f.valorCliente) c << SqlCondition::equals(s("D.ValorT"), f.valorCliente->toVariant());
    c << setor(f, u);
    // Searches anywhere in the text, with both sides in lower case. escapeLike makes a typed "%"
    // or "_" literal, and the ESCAPE clause must name the same character it uses.
    if (!f.descricao.trimmed().isEmpty())
        c << SqlCondition(s("LOWER(D.Obs) LIKE ? ESCAPE '\\'"), {s("%") + db::escapeLike(f.descricao.trimmed().toLower()) + s("%")});
    if (!f.tipoDeb.trimmed().isEmpty())
        c << (f.tipoEspecifico ? SqlCondition::equals(s("D.TipoDeb"), f.tipoDeb.trimmed())
                               : SqlCondition::startsWith(s("D.TipoDeb"), f.tipoDeb.trimmed()));
    if (!f.tipo.isEmpty()) c << SqlCondition::equals(s("D.Tipo"), f.tipo);
    c << unidade(f, u);
    // The "without requester" choice wins, and a name typed beside it is ignored.
    if (f.semSolicitante)
        c << SqlCondition(s("(D.Solicitante IS NULL OR D.Solicitante = '')"));
    else if (!f.solicitante.trimmed().isEmpty())
        c << SqlCondition::startsWith(s("D.Solicitante"), f.solicitante.trimmed());
    if (!f.pasta.trimmed().isEmpty()) c << SqlCondition::equals(s("D.Pasta"), f.pasta.trimmed());
    if (f.numeroOS > 0) c << SqlCondition(s("COALESCE(D.AGT_Id, 0) = ?"), {f.numeroOS});
    if (f.pago != PagoDebite::Todos) c << SqlCondition::equals(s("D.DebPago"), f.pago == PagoDebite::Pagos ? s("S") : s("N"));
    c << ged(f, u);
    if (!f.moeda.trimmed().isEmpty()) c << SqlCondition::equals(s("D.moeda"), f.moeda.trimmed());
    // EXISTS rather than a join, so an expense linked to several receivables is still listed once.
    // The last day counts whole here too.
    if (f.usarDatasBaixa)
        c << SqlCondition(s("EXISTS (SELECT 1 FROM Rirod_Faturamento_Assoc FA INNER JOIN Rirod_ContaPR R ON R.Cpr_ident = FA.Cpr_Ident "
                            "WHERE FA.Num_Debite = D.Numero AND FA.Status_Fatura = 'Ativo' AND R.Dt_baixa >= ? AND R.Dt_baixa < ?)"),
                          {f.baixaDe.startOfDay(), f.baixaAte.addDays(1).startOfDay()});
    if (!f.grupoEconomico.trimmed().isEmpty()) c << SqlCondition::equals(s("C.GrupoCli"), f.grupoEconomico.trimmed());
    if (!f.grupoFinanceiro.trimmed().isEmpty() || !f.empreendimento.trimmed().isEmpty()) {
        // Both criteria go into one subquery, so the same client must meet them. positionalSql()
        // and values() come from the same condition, which keeps each "?" paired with its value.
        QList<SqlCondition> g;
        if (!f.grupoFinanceiro.trimmed().isEmpty()) g << SqlCondition::equals(s("G.codigo_grupofinanceiro"), f.grupoFinanceiro.trimmed().toInt());
        if (!f.empreendimento.trimmed().isEmpty()) g << SqlCondition::equals(s("G.codigo_empreendimento"), f.empreendimento.trimmed().toInt());
        const SqlCondition grupo = SqlCondition::allOf(g);
        c << SqlCondition(s("D.Cliente IN (SELECT G.Codigo FROM Rirod_CliFor G WHERE ") + grupo.positionalSql() + s(")"),
                          grupo.values());
    }
    if (!f.tipoDocPag.trimmed().isEmpty()) c << SqlCondition::equals(s("D.TipoDocPag"), f.tipoDocPag.trimmed());
    if (!f.numDocPag.trimmed().isEmpty()) c << SqlCondition::equals(s("D.numdocpag"), f.numDocPag.trimmed());
    if (!f.banco.trimmed().isEmpty())
        c << (u.layoutIntegracao ? SqlCondition::equals(s("D.banco"), f.banco.trimmed())
                                 : SqlCondition::equals(s("D.nomebanco"), f.banco.trimmed()));
    // With only one valid date no payment filter is added at all; DatasPagamentoIncompletas
    // detects that case for the caller.
    if (f.pagDe.isValid() && f.pagAte.isValid())
        c << SqlCondition::halfOpen(s("D.datapag"), f.pagDe.startOfDay(), f.pagAte.addDays(1).startOfDay());
    c << u.condicaoCliente;
    // Folder security on the expense's folder: expenses without folder pass.
    if (!u.segurancaPastas.isEmpty()) c << (SqlCondition(s("(D.Pasta IS NULL OR D.Pasta = '')")) || u.segurancaPastas);

    SqlCondition todas = SqlCondition::allOf(c);
    // The expenses saved since "&Procurar" stay whatever the filters say.
    if (!f.salvos.isEmpty()) {
        QVariantList numeros;
        for (int n : f.salvos) numeros << n;
        // The numbers are joined by OR to the whole conjunction. With no other condition "1 = 1"
        // takes its place; otherwise the list would shrink to the saved expenses.
        todas = SqlCondition::in(s("D.Numero"), numeros) || (todas.isEmpty() ? SqlCondition(s("1 = 1")) : todas);
    }
    // Must stay the same test as the one guarding the confidential folder condition, which reads
    // the alias P joined here. The join is a LEFT JOIN, so expenses without folder survive it and
    // pass on P.Codigo_Comp IS NULL.
    const bool juntaPasta = u.usaPastaConfidencial && !u.veConfidenciais;
    // For FatCpr, receivables with status 1 and 3 rank 2 and 4; the highest, 4, gives 'Parc.
    // Recebida'. With no matching receivable MAX is NULL and the text is empty. Dt_Baixa is the
    // earliest settlement found. "WHERE 1 = 1" lets the conditions follow as an AND clause, or be
    // absent.
    const QString sql =
        s("SELECT D.*, C.Nome AS Cli_Ext, A.Nome AS Nome_ext, T.Descricao AS TipoDebite_ext, S.Descricao AS Setor_ext, "
          "COALESCE(C.Nome, 'Não informado') AS Nomecli, COALESCE(A.Nome, 'Não informado') AS Nomeadv, "
          "K.Descricao AS PRConta_Ext, "
          // The invoice's receivable state as a rank (so no collation decides
          // the highest) back to its text, and its settlement date.
          "CASE WHEN COALESCE(D.Fatura, '') = '' THEN '' ELSE CASE (SELECT MAX(CASE R.Status WHEN 0 THEN 2 WHEN 1 THEN 2 "
          "WHEN 2 THEN 3 WHEN 3 THEN 4 WHEN 4 THEN 5 ELSE 1 END) FROM Rirod_ContaPR R WHERE R.Tipo = 'R' AND R.Tipodoc = 'FAT' "
          "AND R.Tipolan = (SELECT MAX(LanIpi) FROM Rirod_Default_) AND R.Numdoc = D.Fatura AND (R.Cliente = D.Cliente OR "
          "R.Cliente = (SELECT R2.Cliente FROM Rirod_ContaPR R2 WHERE R2.Cpr_ident = (SELECT MIN(FA.Cpr_Ident) FROM "
          "Rirod_Faturamento_Assoc FA WHERE FA.Num_Debite = D.Numero)))) WHEN 5 THEN 'Recebida' WHEN 4 THEN 'Parc. Recebida' "
          "WHEN 3 THEN 'Em Cobranca' WHEN 2 THEN 'Em Aberto' WHEN 1 THEN 'Cancelada' ELSE '' END END AS FatCpr, "
          "(SELECT MIN(R.Dt_baixa) FROM Rirod_ContaPR R WHERE R.Baixado = 1 AND (R.Cpr_ident IN (SELECT FA.Cpr_Ident FROM "
          "Rirod_Faturamento_Assoc FA WHERE FA.Num_Debite = D.Numero AND FA.Status_Fatura = 'Ativo') OR (R.Numdoc = D.Fatura "
          "AND R.Cliente = D.Cliente))) AS Dt_Baixa "
          "FROM Rirod_Debite D LEFT JOIN Rirod_CliFor C ON C.Codigo = D.Cliente "
          "LEFT JOIN Rirod_Advogado A ON A.Codigo = D.Advogado "
          "LEFT JOIN Rirod_ProjetoConta K ON K.Codigo = D.PRConta AND K.Cliente = D.Cliente "
          "LEFT JOIN Rirod_TipoDebite T ON T.Codigo = D.TipoDeb LEFT JOIN Rirod_Setor S ON S.Codigo = D.Setor ")
        + (juntaPasta ? s("LEFT JOIN Rirod_Pastas P ON P.Codigo_Comp = D.Pasta ") : QString()) + s("WHERE 1 = 1")
        + todas.andClause() + ordem(f, u);
    return {sql, todas.params()};
}

// True when exactly one of the two dates is valid. The caller should ask before searching, since
// MontaPesquisaDebites drops a half-given range without notice.
bool DatasPagamentoIncompletas(const FiltroRegistroDebites& f) { return f.pagDe.isValid() != f.pagAte.isValid(); }

std::optional<QStringList> CodigosRestritosPerfil(db::Database& db, const QString& tabela, const QString& idsRegra)
{
    QVariantList ids;
    // Parts that are not integers are skipped: "3, x,7" gives 3 and 7.
    for (const QString& id : idsRegra.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = id.trimmed().toInt(&ok);
        if (ok) ids << n;
    }
    // No usable rule id means no restriction, and the database is not asked.
    if (ids.isEmpty()) return std::nullopt;
    try {
        const SqlCondition c = SqlCondition::in(s("id_perfil_regra"), ids);
        db::Query q = db.select(s("SELECT DISTINCT codigo FROM Rirod_Perfil_Regra_Tabela WHERE tabela = :tabela "
                                  "AND RestringePesquisaDebite = 1 AND codigo NOT LIKE '%.'")
                                    + c.andClause() + s(" ORDER BY codigo"),
                                [&] {
                                    // The generated parameters of the id list and the named one go
                                    // into one set, because the statement uses both.
                                    db::Params p = c.params();
                                    p.insert(s("tabela"), tabela);
                                    return p;
                                }());
        QStringList l;
        while (q.next()) l << q.text(s("codigo")).trimmed();
        // A successful read without rows means unrestricted. Returning the empty list here would
        // instead block the search, as a failed read does below.
        if (l.isEmpty()) return std::nullopt;
        return l;
    } catch (const std::exception&) {
        // Unreadable rules deny rather than lift the restriction.
        return QStringList();
    }
}

} // namespace lavrix::expenses
