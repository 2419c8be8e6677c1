/*
 * Turns the criteria picked on the statistics screen into one bound SQL selection of folder codes.
 * Small helpers turn single criteria into conditions, empty ones when nothing was chosen;
 * MontaSQLView gathers these with the security condition, adds the joins whose aliases they read
 * and builds the SELECT. relacionamento() handles the criteria on linked folders and may restrict
 * the result view instead of the folders. condicao() then nests the finished selection in a
 * condition on that view. The SQL uses positional marks, so text and values have to be appended in
 * the same order throughout.
 */
#include "reports/data/selecaoestatistica.h"

#include "reports/data/catalogoestatistica.h"

namespace lavrix::reports {

namespace selecao_estatistica {

using C = CriteriosPastasEstatistica;

// An empty value yields an empty condition, which lets MontaSQLView append the result without
// testing the field first. igual() and contem() follow the same rule.
db::SqlCondition prefixo(const QString& coluna, const QString& valor)
{
    return valor.isEmpty() ? db::SqlCondition() : db::SqlCondition::startsWith(coluna, valor);
}

db::SqlCondition igual(const QString& coluna, const QString& valor)
{
    return valor.isEmpty() ? db::SqlCondition() : db::SqlCondition::equals(coluna, valor);
}

// The typed text is escaped before the wildcards go round it, so a % or _ the user types is
// matched literally. The SQL that takes this pattern has to carry ESCAPE '\'.
QString contendo(const QString& texto) { return QLatin1Char('%') + db::escapeLike(texto) + QLatin1Char('%'); }

db::SqlCondition contem(const QString& coluna, const QString& valor)
{
    if (valor.isEmpty()) return {};
    return db::SqlCondition(coluna + QStringLiteral(" LIKE ? ESCAPE '\\'"), {contendo(valor)});
}

// From the first day to the whole last one; an empty edit bounds nothing.
db::SqlCondition periodo(const QString& coluna, const QDate& ini, const QDate& fim)
{
    // The upper bound is the day after the last one, exclusive: 1 to 31 March becomes >= 1 March
    // and < 1 April, so a time during 31 March still counts.
    return db::SqlCondition::halfOpen(coluna, ini.isValid() ? QVariant(ini) : QVariant(),
                                      fim.isValid() ? QVariant(fim.addDays(1)) : QVariant());
}

// Aliases M and D exist in the statement only because MontaSQLView joins them for Movimentacao and
// EntradaProcesso; the other columns sit on P, which is always there. NaoUsar gives an empty name,
// so the caller has to rule it out first.
QString colunaDaData(C::UsarData d)
{
    switch (d) {
    case C::UsarData::UltimaAtualizacao: return QStringLiteral("P.DataPrazo");
    case C::UsarData::Movimentacao: return QStringLiteral("M.Data");
    case C::UsarData::Entrada: return QStringLiteral("P.Dt_Cad");
    case C::UsarData::Saida: return QStringLiteral("P.Dt_Saida");
    case C::UsarData::EntradaProcesso: return QStringLiteral("D.D_Data_Ent");
    case C::UsarData::LimiteWorkflow: return QStringLiteral("P.PA_Work_datalimite");
    case C::UsarData::Insercao: return QStringLiteral("P.PA_DT_INSERIDO");
    case C::UsarData::NaoUsar: break;
    }
    return {};
}

QVariantList comoLista(const QStringList& l)
{
    QVariantList v;
    for (const QString& s : l) v << s;
    return v;
}

// The lookup and the dialog's list: the list alone, the lookup's group or
// the list, the lookup's group alone.
db::SqlCondition tipoOuLista(const QString& coluna, const std::optional<QString>& chave, const QStringList& lista)
{
    // A lookup that is set but holds empty text counts as not chosen, just like nullopt.
    const bool temChave = chave && !chave->isEmpty();
    if (!temChave && !lista.isEmpty()) return db::SqlCondition::in(coluna, comoLista(lista));
    // With lookup "1.2" and list {"3", "4"}, codes beginning with 1.2 pass, and so do exactly 3
    // and 4. The list entries are compared whole, not as prefixes.
    if (temChave && !lista.isEmpty())
        return db::SqlCondition::startsWith(coluna, *chave) || db::SqlCondition::in(coluna, comoLista(lista));
    if (temChave) return db::SqlCondition::startsWith(coluna, *chave);
    return {};
}

db::SqlCondition faixa(const QString& coluna, const C::Faixa& f)
{
    // A lower bound with an upper one of 0 gives an empty range, as typed.
    if (f.ini <= Currency() && f.fim <= Currency()) return {};
    // A range of 0 to 500 is applied, since one bound above zero is enough. Once applied, BETWEEN
    // also drops the folders whose column is NULL.
    return db::SqlCondition(coluna + QStringLiteral(" BETWEEN ? AND ?"), {f.ini.toVariant(), f.fim.toVariant()});
}

// The relationship page ("Relacionamento"): the folders whose (or whose
// linked folders') project type's name contains, or not, the texts given.
struct Relacionamento {
    // At most one of the two conditions is filled: relacionamento() sets visao when neither text
    // was asked for, and pastas when it builds the subqueries.
    db::SqlCondition pastas;  // on P
    db::SqlCondition visao;   // on the result view
};

Relacionamento relacionamento(const C& c)
{
    // A side is complete with both operator and text (tem...), blank with neither (vazio...), and
    // half filled otherwise. A half-filled side is neither of the two, which makes the test
    // further down drop the whole page, even if the other side is complete.
    const bool temP = c.relPrincipalOp >= 0 && !c.relPrincipal.isEmpty();
    const bool temD = c.relDependenteOp >= 0 && !c.relDependente.isEmpty();
    const bool vazioP = c.relPrincipalOp < 0 && c.relPrincipal.isEmpty();
    const bool vazioD = c.relDependenteOp < 0 && c.relDependente.isEmpty();
    const QString visao = QString::fromLatin1(kVisaoPastasEstatistica);
    Relacionamento r;
    if (vazioP && vazioD) {
        // With no text to search, the choice between principal and dependent folders is made on
        // the result view's own flag. A relCapturar of 2 adds nothing.
        if (c.relCapturar == 0) r.visao = db::SqlCondition(visao + QStringLiteral(".Principal = 1"));
        if (c.relCapturar == 1) r.visao = db::SqlCondition(visao + QStringLiteral(".Principal = 0"));
        return r;
    }
    if (!((temP && vazioD) || (temD && vazioP) || (temP && temD))) return r;

    // The two negations work differently. For the principal, NOT LIKE tests the description of its
    // own type; for the dependents, NOT IN excludes the principals that have some dependent whose
    // type matches, so the inner LIKE stays positive.
    const QString opP = c.relPrincipalOp == 1 ? QStringLiteral("NOT LIKE") : QStringLiteral("LIKE");
    const QString opD = c.relDependenteOp == 1 ? QStringLiteral("NOT IN") : QStringLiteral("IN");
    const QString pP = contendo(c.relPrincipal);
    const QString pD = contendo(c.relDependente);
    // The lambdas below append fragments to sql, and those with a ? also append its value to v.
    // Their calling order is therefore the binding order. The argument fecha is the number of
    // parentheses to close after the fragment.
    QString sql;
    QVariantList v;
    auto A = [&](bool apenso) {
        sql += QStringLiteral("P.Codigo_Comp IN (SELECT DISTINCT lk.%1 FROM rirod_pastas p0, rirod_tipop tp, rirod_proclink lk ")
                   .arg(apenso ? "apenso" : "principal");
    };
    auto W = [&](int fecha) {
        sql += "WHERE p0.tipop = tp.codigo AND p0.codigo_comp = lk.principal AND tp.descricao " + opP +
               " ? ESCAPE '\\'" + QString(fecha, QLatin1Char(')')) + " ";
        v << pP;
    };
    // Keeps the principals that are not themselves dependents of another folder. The IS NOT NULL
    // matters: a single NULL in the list would make NOT IN reject every row.
    auto N = [&](int fecha) {
        sql += "AND p0.codigo_comp NOT IN (SELECT DISTINCT apenso FROM rirod_proclink WHERE apenso IS NOT NULL)" +
               QString(fecha, QLatin1Char(')')) + " ";
    };
    // Folders that appear in no link have no row in rirod_proclink to be found through, so they
    // are added here as principals when their own type passes the test.
    auto U1 = [&](int fecha) {
        sql += "UNION ALL SELECT p2.codigo_comp FROM rirod_pastas p2, rirod_tipop tp WHERE p2.tipop = tp.codigo AND "
               "tp.descricao " + opP + " ? ESCAPE '\\' AND NOT EXISTS (SELECT principal FROM rirod_proclink WHERE "
               "principal = p2.codigo_comp OR apenso = p2.codigo_comp)" + QString(fecha, QLatin1Char(')')) + " ";
        v << pP;
    };
    auto U2 = [&] { sql += QStringLiteral("UNION ALL SELECT DISTINCT lk.apenso FROM rirod_pastas p0, rirod_tipop tp, rirod_proclink lk "); };
    auto B = [&](bool apenso) {
        sql += QStringLiteral("P.Codigo_Comp IN (SELECT DISTINCT lk.%1 FROM rirod_proclink lk ").arg(apenso ? "apenso" : "principal");
    };
    // Opens one parenthesis of its own, so fecha 1 closes just this subquery and 2 also closes the
    // IN that B opened.
    auto VSX = [&](int fecha) {
        sql += "WHERE lk.principal " + opD + " (SELECT DISTINCT lk.principal FROM rirod_proclink lk, rirod_tipop tp, "
               "rirod_pastas p2 WHERE p2.tipop = tp.codigo AND p2.codigo_comp = lk.apenso AND tp.descricao LIKE ? "
               "ESCAPE '\\'" + QString(fecha, QLatin1Char(')')) + " ";
        v << pD;
    };
    auto U3 = [&] {
        // A folder without links has no dependent that could match, so it satisfies "does not
        // contain". With "contains" it cannot qualify and nothing is added.
        if (c.relDependenteOp == 1)
            sql += QStringLiteral("UNION ALL SELECT pp.codigo_comp FROM rirod_pastas pp WHERE NOT EXISTS (SELECT principal "
                                  "FROM rirod_proclink WHERE principal = pp.codigo_comp OR apenso = pp.codigo_comp) ");
    };
    auto U4 = [&] { sql += QStringLiteral("UNION ALL SELECT DISTINCT lk.apenso FROM rirod_proclink lk "); };
    auto E = [&] { sql += QStringLiteral(" AND "); };

    const int R = c.relCapturar;
    if (temP && !temD) {
        // In the three groups below, R 0 gathers principals, R 1 dependents and any other value
        // both through UNION ALL. The parentheses have to balance over the sequence: A opens one,
        // and U1(1) or N(1) closes it. Repeated codes do no harm inside an IN.
        if (R == 0) { A(false); W(0); N(0); U1(1); }
        else if (R == 1) { A(true); W(0); N(1); }
        else { A(false); W(0); N(0); U1(0); U2(); W(0); N(1); }
    } else if (temD && !temP) {
        if (R == 0) { B(false); VSX(1); U3(); sql += ")"; }
        else if (R == 1) { B(true); VSX(2); }
        else { B(false); VSX(1); U3(); U4(); VSX(2); }
    } else {
        // With both texts given, the principal test and the dependent test are two IN conditions
        // joined by AND. The last sequence binds five values: pP from W, U1 and W, then pD from
        // the two VSX calls.
        if (R == 0) { A(false); W(1); E(); B(false); VSX(1); U3(); sql += ")"; }
        else if (R == 1) { A(true); W(1); E(); B(true); VSX(2); }
        else { A(false); W(0); N(0); U1(0); U2(); W(1); E(); B(false); VSX(1); U3(); U4(); VSX(2); }
    }
    r.pastas = db::SqlCondition(sql, v);
    return r;
}

} // namespace selecao_estatistica
using namespace selecao_estatistica;

db::SqlCondition SelecaoPastasEstatistica::condicao() const
{
    const db::SqlCondition em(QString::fromLatin1(kVisaoPastasEstatistica) + QStringLiteral(".Pasta IN (") +
                                  subSelect.positionalSql() + QLatin1Char(')'),
                              subSelect.values());
    return em && condicaoVisao;
}

std::optional<int> WorkflowTravadoDoUsuario(db::Database& db, const QString& usuario)
{
    // MIN returns one row even when no group matches, and its NULL becomes nullopt. If the user's
    // groups carry workflows 7 and 3, the lock is 3.
    const QVariant v = db.scalar(QStringLiteral("SELECT MIN(B.Codigo_Workflow) FROM Rirod_SecUsers A "
                                                "JOIN Rirod_Sec_Grupos B ON A.SecGU_SecG_id = B.SecG_id "
                                                "WHERE B.Codigo_Workflow IS NOT NULL AND A.JS_Codigo = :usuario"),
                                 {{QStringLiteral("usuario"), usuario}});
    if (v.isNull() || !v.isValid()) return std::nullopt;
    return v.toInt();
}

SelecaoPastasEstatistica MontaSQLView(const C& c, const ContextoSegurancaPastas& seguranca,
                                      const std::optional<int>& workflowTravado)
{
    // These tests must cover every use of alias M in the conditions below. A new movement filter
    // that is not added here would name a table the statement has not joined; the same goes for
    // juntaObj and alias O.
    const bool juntaMov = c.usarData == C::UsarData::Movimentacao || !c.movResponsavel.isEmpty() ||
                          !c.movDescricao.isEmpty() || !c.movDecisao.isEmpty();
    const bool juntaObj = !c.objeto.isEmpty() || !c.objetoLocal.isEmpty() || !c.objetoDecisao.isEmpty();
    QString juntas;
    if (juntaMov) juntas += QStringLiteral(" INNER JOIN rirod_procmov M ON P.Codigo_Comp = M.Codigo_Comp\n");
    // The outer join keeps folders without a distribution while no date bound is given; once there
    // is one, their NULL date fails it.
    if (c.usarData == C::UsarData::EntradaProcesso)
        juntas += QStringLiteral(" LEFT OUTER JOIN rirod_distribuicao D ON P.Codigo_Comp = D.Codigo_Comp\n");
    if (juntaObj) juntas += QStringLiteral(" INNER JOIN rirod_objetosmov O ON P.Codigo_Comp = O.Codigo_Comp\n");
    // This join is always present because the economic group is read from C. Being an inner join,
    // it also leaves out folders whose client is not in the view.
    juntas += QStringLiteral(" INNER JOIN vw_rirod_clientes C ON P.Cliente = C.Codigo\n");

    QList<db::SqlCondition> p;
    p << CondicaoSegurancaPastas(seguranca, ReferenciaPasta::tabela(QStringLiteral("P")));
    // The folder's own client must match exactly, while the co-litigants match by prefix: for
    // "10", a folder of client "10.2" passes only if a client beginning with 10 is among its
    // litigants.
    if (!c.cliente.isEmpty())
        p << db::SqlCondition(QStringLiteral("(P.Cliente = ? OR P.Codigo_Comp IN (SELECT LT.Codigo_Comp FROM Rirod_Litis LT "
                                             "WHERE LT.Cliente LIKE ? ESCAPE '\\'))"),
                              {c.cliente, db::escapeLike(c.cliente) + QLatin1Char('%')});
    p << prefixo(QStringLiteral("P.RefCliente"), c.identificacao) << prefixo(QStringLiteral("P.Setor"), c.setor);
    // The optionals are tested for presence, not for value, so a workflow status of 0 is still a
    // filter. The same holds for the sub-status below, where a present but empty text is compared
    // too.
    if (const std::optional<int> w = workflowTravado ? workflowTravado : c.statusWorkflow)
        p << db::SqlCondition::equals(QStringLiteral("P.PA_Workflowstatus"), *w);
    if (c.subStatusWorkflow) p << db::SqlCondition::equals(QStringLiteral("P.PA_WSub_Descricao"), *c.subStatusWorkflow);
    p << igual(QStringLiteral("P.Status"), c.status) << igual(QStringLiteral("P.Codigo_Comp"), c.pasta)
      << prefixo(QStringLiteral("P.Descricao"), c.descricao) << prefixo(QStringLiteral("P.OutraParte"), c.outraParte)
      << prefixo(QStringLiteral("P.adv_OutraParte"), c.advOutraParte) << igual(QStringLiteral("P.Advogado"), c.responsavel);
    if (c.advAssinante)
        p << db::SqlCondition(QStringLiteral("P.Codigo_Comp IN (SELECT PADV.Codigo_Comp FROM rirod_pastas_adv PADV WHERE PADV.Codigo = ?)"),
                              {*c.advAssinante});
    p << igual(QStringLiteral("P.AdvogadoSocio"), c.advSocio);
    if (!c.unidade.isEmpty()) {
        db::SqlCondition u = db::SqlCondition::startsWith(QStringLiteral("P.Unidade"), c.unidade);
        // Folders without a unit are let in only as a widening of a chosen unit; with no unit
        // chosen the flag has no effect. COALESCE treats NULL and empty text alike.
        if (c.pastasSemUnidade) u = u || db::SqlCondition(QStringLiteral("COALESCE(P.Unidade, '') = ''"));
        p << u;
    }
    p << igual(QStringLiteral("P.PRConta"), c.contaCliente) << igual(QStringLiteral("P.Escritorio"), c.escritorio);
    if (c.usarData != C::UsarData::NaoUsar) p << periodo(colunaDaData(c.usarData), c.dataIni, c.dataFim);
    if (c.formato) {
        p << db::SqlCondition::equals(QStringLiteral("P.codigo_formato"), *c.formato);
        // The array counts from 0 and the columns from 1: valoresFormato[0] is tested on
        // valor_formato_1 and [14] on valor_formato_15. Without a chosen format the texts are
        // ignored.
        for (int i = 0; i < 15; ++i) p << contem(QStringLiteral("P.valor_formato_%1").arg(i + 1), c.valoresFormato[i]);
    }
    p << prefixo(QStringLiteral("P.Contrato"), c.contrato)
      << tipoOuLista(QStringLiteral("P.TipoP"), c.tipoProcesso, c.listaTipoP)
      << prefixo(QStringLiteral("P.FaseP"), c.faseProcesso) << prefixo(QStringLiteral("P.Rito"), c.rito)
      << prefixo(QStringLiteral("P.TipoDemanda"), c.demanda) << prefixo(QStringLiteral("P.Esfera"), c.esfera)
      << igual(QStringLiteral("C.GrupoCli"), c.grupoEconomico) << contem(QStringLiteral("P.Config3"), c.grupoTrabalho)
      << tipoOuLista(QStringLiteral("P.Tribunal"), c.local, c.listaTribunal)
      << prefixo(QStringLiteral("P.Instancia"), c.instancia);
    if (!c.numeroProcesso.isEmpty())
        p << db::SqlCondition::anyOf({db::SqlCondition::startsWith(QStringLiteral("P.NumPrc1"), c.numeroProcesso),
                                      db::SqlCondition::startsWith(QStringLiteral("P.NumPrc2"), c.numeroProcesso),
                                      db::SqlCondition::startsWith(QStringLiteral("P.NumPrc3"), c.numeroProcesso),
                                      db::SqlCondition::startsWith(QStringLiteral("P.NumPrc4"), c.numeroProcesso)});
    p << prefixo(QStringLiteral("P.Comarca"), c.comarca) << igual(QStringLiteral("P.UF"), c.uf)
      << igual(QStringLiteral("P.StatusPRC"), c.statusProcesso) << igual(QStringLiteral("P.PSucesso"), c.possibPerda)
      << prefixo(QStringLiteral("P.Varas"), c.varas) << faixa(QStringLiteral("P.ValorCausa"), c.valorCausa)
      << faixa(QStringLiteral("P.ValorPCausa"), c.valorProvavel) << faixa(QStringLiteral("P.ValorCond"), c.valorArbitrado)
      << faixa(QStringLiteral("P.ValorFinal"), c.valorFinal);
    // The flag only narrows: when it is off, folders of both kinds remain.
    if (c.valorInestimavel) p << db::SqlCondition(QStringLiteral("P.ValorInestimavel = 1"));
    // Conditions on the same alias are tested against the same row. A decision and a responsible
    // person must therefore belong to one movement, and to the one within the date range when that
    // range reads M.Data.
    p << prefixo(QStringLiteral("O.Objeto"), c.objeto) << prefixo(QStringLiteral("O.Tribunal"), c.objetoLocal)
      << prefixo(QStringLiteral("O.Decisao"), c.objetoDecisao) << igual(QStringLiteral("M.Advogado"), c.movResponsavel)
      << prefixo(QStringLiteral("M.CodMov"), c.movDescricao) << prefixo(QStringLiteral("M.Descisao"), c.movDecisao);
    // Both dates are required; with one missing the filter is left out.
    if (c.semMovIni.isValid() && c.semMovFim.isValid())
        p << db::SqlCondition(QStringLiteral("P.Codigo_Comp NOT IN (SELECT MX.Codigo_Comp FROM rirod_procmov MX WHERE "
                                             "MX.Codigo_Comp IS NOT NULL AND MX.Data >= ? AND MX.Data < ?)"),
                              {c.semMovIni, c.semMovFim.addDays(1)});
    const Relacionamento rel = relacionamento(c);
    p << rel.pastas;

    const db::SqlCondition w = db::SqlCondition::allOf(p);
    // WHERE 1 = 1 lets the conditions be attached with AND, or left out, without changing the
    // rest. DISTINCT folds the repeats that the joins with movements, objects and distributions
    // produce.
    QString s0 = QStringLiteral("SELECT DISTINCT P.Codigo_Comp FROM rirod_pastas P\n") + juntas + QStringLiteral("WHERE 1 = 1");
    if (!w.isEmpty()) s0 += QStringLiteral(" AND ") + w.positionalSql();
    QString sql = s0;
    QVariantList valores = w.values();
    if (c.usaRelacionamento) {
        // s0 appears three times in this text: for the selected folders, for their dependents and
        // for their principals. Its values have to be bound three times as well, so 4 values
        // become 12.
        sql = s0 + QStringLiteral("\nUNION ALL\nSELECT Apenso FROM rirod_proclink\nWHERE Principal IN (") + s0 +
              QStringLiteral(")\nUNION ALL\nSELECT Principal FROM rirod_proclink\nWHERE Apenso IN (") + s0 + QStringLiteral(")");
        valores = w.values() + w.values() + w.values();
    }
    SelecaoPastasEstatistica r;
    r.subSelect = db::SqlCondition(sql, valores);
    r.condicaoVisao = rel.visao;
    return r;
}

} // namespace lavrix::reports
