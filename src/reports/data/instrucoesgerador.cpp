/*
 * Turns the criteria of the report screen into the SQL statements that select case folders.
 * partesW translates the fields into conditions and join flags, and juncoesGer adds the joins
 * whose aliases (M, D, O, C) those conditions use. instrucoesGerador puts the security condition
 * in front, wraps all into a set of folder codes and, for the view, builds the outer statements
 * from it. The legacy form stops earlier, with its own select list. Each condition carries its
 * values in the order of its ? marks, so text and values must be joined in the same order
 * throughout.
 */
#include "reports/data/instrucoesgerador.h"

#include "reports/data/catalogos.h"
#include "reports/data/conjuntosrelatorio.h"
#include "reports/rules/expressaofiltrodireto.h"

#include <QRegularExpression>

namespace lavrix::reports {

namespace {

using db::SqlCondition;

SqlCondition prefixoGer(const QString& coluna, const QString& valor) { return SqlCondition::startsWith(coluna, valor); }
// The value is matched anywhere in the column, and its own % and _ are escaped to count as plain
// characters. With negado, a NULL column is not matched either, because NOT LIKE on NULL is not
// true in SQL.
SqlCondition contemGer(const QString& coluna, const QString& valor, bool negado = false)
{
    return SqlCondition(coluna + (negado ? QStringLiteral(" NOT LIKE ? ESCAPE '\\'") : QStringLiteral(" LIKE ? ESCAPE '\\'")),
                        {QStringLiteral("%") + db::escapeLike(valor) + QStringLiteral("%")});
}
// A whole-day range: from the first day to the day after the last.
SqlCondition diasGer(const QString& coluna, const QString& ini, const QString& fim)
{
    // Each side may be missing on its own and then becomes a null bound. For 1 to 10 June the
    // range runs from 1 June up to, but not including, 11 June, so times during the 10th are kept.
    const auto a = dataCriterio(ini), b = dataCriterio(fim);
    return SqlCondition::halfOpen(coluna, a ? QVariant(*a) : QVariant(), b ? QVariant(b->addDays(1)) : QVariant());
}
bool preenchido(const QString& s) { return !s.trimmed().isEmpty(); }
QVariantList listaVariantes(const QStringList& l)
{
    QVariantList r;
    for (const QString& s : l) r << s;
    return r;
}

// The relationship sets, each a SELECT of folder codes.
const QString kDependentes = QStringLiteral("(SELECT apenso FROM rirod_proclink WHERE apenso IS NOT NULL)");

// Finds links whose principal folder has a process type matching x. The flag dependentes picks
// which end of the link is returned, the dependent or the principal, while the type test stays on
// the principal.
SqlCondition principaisDoTipo(const QString& x, bool negado, bool semDependentes, bool dependentes)
{
    QString sql = QStringLiteral("SELECT %1 FROM rirod_proclink lk INNER JOIN rirod_pastas p0 ON p0.codigo_comp = lk.principal "
                                 "INNER JOIN rirod_tipop tp ON p0.tipop = tp.codigo WHERE ")
                      .arg(dependentes ? QStringLiteral("lk.apenso") : QStringLiteral("lk.principal"));
    const SqlCondition tipo = contemGer(QStringLiteral("tp.descricao"), x, negado);
    sql += tipo.positionalSql();
    // Leaves out principals that are themselves dependents of another folder. The set filters out
    // NULL codes because a single NULL inside NOT IN would make the test true for no row.
    if (semDependentes) sql += QStringLiteral(" AND p0.codigo_comp NOT IN ") + kDependentes;
    return SqlCondition(sql, tipo.values());
}
// The folders of the type that take part in no link at all, neither as principal nor as dependent.
// They complement the principals in the view's searches.
SqlCondition soltasDoTipo(const QString& x, bool negado)
{
    const SqlCondition tipo = contemGer(QStringLiteral("tp.descricao"), x, negado);
    return SqlCondition(QStringLiteral("SELECT p2.codigo_comp FROM rirod_pastas p2 INNER JOIN rirod_tipop tp ON p2.tipop = tp.codigo "
                                       "WHERE ") + tipo.positionalSql() +
                            QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM rirod_proclink s WHERE s.principal = p2.codigo_comp "
                                           "OR s.apenso = p2.codigo_comp)"),
                        tipo.values());
}
// Negation is applied to the set and not to the type text: it asks for principals none of whose
// dependents has the type. A principal with one matching and one other dependent is thus excluded,
// whereas a NOT LIKE inside the subquery would let it in through the other one. The IS NOT NULL
// test keeps NOT IN usable.
SqlCondition ligadasPorDependente(const QString& y, bool negado, bool dependentes)
{
    const SqlCondition tipo = contemGer(QStringLiteral("tp.descricao"), y);
    return SqlCondition(QStringLiteral("SELECT %1 FROM rirod_proclink lk WHERE lk.principal %2 IN (SELECT l2.principal FROM "
                                       "rirod_proclink l2 INNER JOIN rirod_pastas p2 ON p2.codigo_comp = l2.apenso INNER JOIN "
                                       "rirod_tipop tp ON p2.tipop = tp.codigo WHERE l2.principal IS NOT NULL AND ")
                                .arg(dependentes ? QStringLiteral("lk.apenso") : QStringLiteral("lk.principal"),
                                     negado ? QStringLiteral("NOT") : QString()) +
                            tipo.positionalSql() + QLatin1Char(')'),
                        tipo.values());
}
SqlCondition semLigacao()
{
    return SqlCondition(QStringLiteral("SELECT pp.codigo_comp FROM rirod_pastas pp WHERE NOT EXISTS (SELECT 1 FROM rirod_proclink s "
                                       "WHERE s.principal = pp.codigo_comp OR s.apenso = pp.codigo_comp)"));
}
// Folder in any of the sets.
SqlCondition emAlgum(const QList<SqlCondition>& conjuntos)
{
    // Each set is wrapped with its own values beside it, so anyOf can join them without disturbing
    // the order of the bound values.
    QList<SqlCondition> r;
    for (const SqlCondition& s : conjuntos)
        r << SqlCondition(QStringLiteral("P.Codigo_Comp IN (") + s.positionalSql() + QLatin1Char(')'), s.values());
    return SqlCondition::anyOf(r);
}

// An empty result means no restriction by relationship. The operator value 1 is the negated form
// on both sides.
SqlCondition relacionamentoGer(const CriteriosRelatorio& c, bool view)
{
    const LadoRelacionamento lp = ladoRelacionamento(c.relPrincipalOp, c.relPrincipal);
    const LadoRelacionamento ld = ladoRelacionamento(c.relDependenteOp, c.relDependente);
    const bool negP = c.relPrincipalOp == 1, negD = c.relDependenteOp == 1;
    const QString& x = c.relPrincipal;
    const QString& y = c.relDependente;
    const int f = c.filtroRelacionamento; // 0 principals, 1 dependents, 2 all
    // The legacy form handles just one case, a principal type given and the dependent side absent.
    // Other combinations add no condition.
    if (!view) {
        if (lp != LadoRelacionamento::Dado || ld != LadoRelacionamento::Ausente) return {};
        const SqlCondition p = principaisDoTipo(x, negP, false, false), a = principaisDoTipo(x, negP, false, true);
        if (f == 0) return emAlgum({p});
        if (f == 1) return emAlgum({a});
        return emAlgum({p, a});
    }
    // The unlinked folders join the principals only when the dependent combo
    // is "Não contenha".
    QList<SqlCondition> ladoD;
    // For filter 0 this collects principals, for 1 dependents, for 2 both. A negated type with
    // filter 0 or 2 also brings in unlinked folders, since they have no dependent of that type.
    if (ld == LadoRelacionamento::Dado) {
        if (f != 1) ladoD << ligadasPorDependente(y, negD, false);
        if (f != 1 && negD) ladoD << semLigacao();
        if (f != 0) ladoD << ligadasPorDependente(y, negD, true);
    }
    if (lp == LadoRelacionamento::Dado && ld == LadoRelacionamento::Ausente) {
        if (f == 0) return emAlgum({principaisDoTipo(x, negP, true, false), soltasDoTipo(x, negP)});
        if (f == 1) return emAlgum({principaisDoTipo(x, negP, true, true)});
        return emAlgum({principaisDoTipo(x, negP, true, false), soltasDoTipo(x, negP), principaisDoTipo(x, negP, true, true)});
    }
    if (lp == LadoRelacionamento::Ausente && ld == LadoRelacionamento::Dado) return emAlgum(ladoD);
    // With both types given, a folder has to satisfy both sides: the first set is built from the
    // principal's type, and the second comes from the dependents' type collected above.
    if (lp == LadoRelacionamento::Dado && ld == LadoRelacionamento::Dado) {
        SqlCondition ladoP;
        if (f == 0) ladoP = emAlgum({principaisDoTipo(x, negP, false, false)});
        else if (f == 1) ladoP = emAlgum({principaisDoTipo(x, negP, false, true)});
        else ladoP = emAlgum({principaisDoTipo(x, negP, true, false), soltasDoTipo(x, negP), principaisDoTipo(x, negP, false, true)});
        return ladoP && emAlgum(ladoD);
    }
    return {};
}

// The labour columns a key may restrict.
const char* const kColunasTrabalhista[] = {
    "codigo_tipo_contratacao", "codigo_empregador", "codigo_contratoativo", "codigo_perito", "codigo_peritomedico",
    "codigo_peritoengenheiro", "codigo_peritocontabil", "codigo_laudo", "codigo_laudomedico", "codigo_laudoengenheiro",
    "codigo_caracterizacao", "codigo_capacidadelaboral", "codigo_juiz_primeirainsta", "codigo_relator_segundainsta",
    "codigo_relator_TS", "codigo_relator_STF"};

// Builds the conditions on the labour table under alias TR. The caller joins that table exactly
// when this result is not empty, so each condition here must use that alias.
SqlCondition trabalhistaGer(const CriteriosRelatorio& c)
{
    QList<SqlCondition> r;
    for (const char* col : kColunasTrabalhista) {
        const QString nome = QString::fromLatin1(col);
        QString valor;
        // The fixed column list is searched in the criteria, not the other way round, so the
        // column name in the SQL comes from the constants and an unknown key is ignored. Letter
        // case in the key does not matter.
        for (auto it = c.trabalhista.constBegin(); it != c.trabalhista.constEnd(); ++it)
            if (it.key().compare(nome, Qt::CaseInsensitive) == 0) valor = it.value().trimmed();
        if (valor.isEmpty()) continue;
        bool ok = false;
        const qlonglong chave = valor.toLongLong(&ok);
        // A key that is not an integer matches nothing.
        r << (ok ? SqlCondition::equals(QStringLiteral("TR.") + nome, chave) : SqlCondition(QStringLiteral("1 = 0")));
    }
    // A single day is asked for as a range of one day, so a stored time of day does not prevent
    // the match.
    if (const auto d = dataCriterio(c.dataAdmissao))
        r << SqlCondition::halfOpen(QStringLiteral("TR.data_admissao"), *d, d->addDays(1));
    if (const auto d = dataCriterio(c.dataDemissao))
        r << SqlCondition::halfOpen(QStringLiteral("TR.data_demissao"), *d, d->addDays(1));
    if (preenchido(c.numeroMatricula)) r << SqlCondition(QStringLiteral("TR.numero_matricula LIKE ?"), {c.numeroMatricula});
    // A negative number means nothing was chosen; 0 is a real choice and does filter.
    if (c.nexo >= 0) r << SqlCondition::equals(QStringLiteral("TR.nexo"), c.nexo);
    if (c.responsabilidade >= 0) r << SqlCondition::equals(QStringLiteral("TR.responsabilidade"), c.responsabilidade);
    return SqlCondition::allOf(r);
}

// The criteria are kept in three groups because juncoesGer looks at whether processo is empty to
// choose the kind of join. A lawsuit condition placed in another group would not have that effect.
struct PartesW {
    bool juncaoMov = false, juncaoDist = false, juncaoObj = false;
    QList<SqlCondition> ate25, processo, resto;
};

SqlCondition formatoGer(const CriteriosRelatorio& c)
{
    if (!preenchido(c.formato)) return {};
    // A format code that is not an integer yields a condition that matches nothing, so a mistyped
    // code does not widen the report to all folders.
    bool ok = false;
    const int codigo = c.formato.trimmed().toInt(&ok);
    QList<SqlCondition> r{ok ? SqlCondition::equals(QStringLiteral("P.codigo_formato"), codigo) : SqlCondition(QStringLiteral("1 = 0"))};
    // The key becomes part of the column name, hence the limit of 1 to 15. Key 3 with a text
    // searches P.valor_formato_3; key 16 or an empty text is skipped.
    for (auto it = c.valoresFormato.constBegin(); it != c.valoresFormato.constEnd(); ++it)
        if (it.key() >= 1 && it.key() <= 15 && preenchido(it.value()))
            r << contemGer(QStringLiteral("P.valor_formato_%1").arg(it.key()), it.value());
    return SqlCondition::allOf(r);
}

PartesW partesW(const CriteriosRelatorio& c, bool view)
{
    PartesW w;
    // The flags must cover each criterion below that uses alias M, D or O directly. Date kind 5
    // needs the lawsuit join even without the new distribution, because it filters on
    // D.D_Data_Ent. A new criterion on one of these aliases has to extend its flag.
    w.juncaoMov = c.usarData == 2 || preenchido(c.movResponsavel) || preenchido(c.movDescricao) || preenchido(c.movDecisao);
    w.juncaoDist = c.usaNovaDistribuicao || c.usarData == 5;
    w.juncaoObj = preenchido(c.objeto) || preenchido(c.objLocal) || preenchido(c.objDecisao);
    auto& a = w.ate25;
    // 2: the client's folders and those where the client is a co-party.
    if (preenchido(c.cliente))
    {
        // One set of codes (the client's folders, then the co-party ones),
        // so the planner sees its size.
        const SqlCondition litis = prefixoGer(QStringLiteral("LT.Cliente"), c.cliente);
        // The client code comes first because its ? stands before the co-party subquery in the
        // text. The direct test is an exact match, while the co-party test is a prefix match.
        QVariantList v{c.cliente};
        v += litis.values();
        a << SqlCondition(QStringLiteral("P.Codigo_Comp IN (SELECT PC2.Codigo_Comp FROM rirod_pastas PC2 WHERE PC2.Cliente = ? "
                                         "UNION SELECT LT.Codigo_Comp FROM Rirod_Litis LT WHERE ") +
                              litis.positionalSql() + QLatin1Char(')'),
                          v);
    }
    if (preenchido(c.identificacao)) a << prefixoGer(QStringLiteral("P.RefCliente"), c.identificacao);
    if (preenchido(c.setor)) a << prefixoGer(QStringLiteral("P.Setor"), c.setor);
    if (c.status >= 0 && preenchido(c.statusTexto) && c.statusTexto != QLatin1String("Todos"))
        a << SqlCondition::equals(QStringLiteral("P.Status"), c.statusTexto);
    if (preenchido(c.pasta)) a << SqlCondition::equals(QStringLiteral("P.Codigo_Comp"), c.pasta);
    if (preenchido(c.descricao)) a << prefixoGer(QStringLiteral("P.Descricao"), c.descricao);
    if (preenchido(c.outraParte)) a << prefixoGer(QStringLiteral("P.OutraParte"), c.outraParte);
    if (preenchido(c.advOutraParte)) a << prefixoGer(QStringLiteral("P.adv_OutraParte"), c.advOutraParte);
    if (preenchido(c.responsavel)) a << SqlCondition::equals(QStringLiteral("P.Advogado"), c.responsavel);
    // 11: the signing lawyer's folders (none: no folder).
    if (preenchido(c.advAssinante))
        a << SqlCondition(QStringLiteral("P.Codigo_Comp IN (SELECT AA.Codigo_Comp FROM rirod_pastas_adv AA WHERE AA.Codigo = ?)"),
                          {c.advAssinante});
    if (preenchido(c.advSocio)) a << SqlCondition::equals(QStringLiteral("P.AdvogadoSocio"), c.advSocio);
    // Folders without a unit are kept along with those of the chosen one; COALESCE treats NULL and
    // an empty text alike.
    if (preenchido(c.unidade))
        a << (prefixoGer(QStringLiteral("P.Unidade"), c.unidade) ||
              SqlCondition(QStringLiteral("COALESCE(P.Unidade, '') = ''")));
    if (preenchido(c.contaCliente)) a << SqlCondition::equals(QStringLiteral("P.PRConta"), c.contaCliente);
    if (preenchido(c.escritorio)) a << SqlCondition::equals(QStringLiteral("P.Escritorio"), c.escritorio);
    switch (c.usarData) {
    case 1: a << diasGer(QStringLiteral("P.DataPrazo"), c.dataIni, c.dataFim); break;
    case 2: {
        // Selects folders without a movement in the period. With neither date given the inner
        // range is empty, and the test keeps folders that have no movement at all. The alias MX
        // keeps this subquery apart from the joined M.
        const SqlCondition d = diasGer(QStringLiteral("MX.Data"), c.dataIni, c.dataFim);
        a << SqlCondition(QStringLiteral("NOT EXISTS (SELECT 1 FROM Rirod_ProcMov MX WHERE MX.Codigo_Comp = P.Codigo_Comp") +
                              (d.isEmpty() ? QString() : QStringLiteral(" AND ") + d.positionalSql()) + QLatin1Char(')'),
                          d.values());
        break;
    }
    case 3: a << diasGer(QStringLiteral("P.Dt_Cad"), c.dataIni, c.dataFim); break;
    case 4: a << diasGer(QStringLiteral("P.Dt_Saida"), c.dataIni, c.dataFim); break;
    case 5: a << diasGer(QStringLiteral("D.D_Data_Ent"), c.dataIni, c.dataFim); break;
    default: break;
    }
    // 17: the custom format after row 16 in the view, after row 45 in the legacy.
    const SqlCondition formato = formatoGer(c);
    // An empty condition may be added here: formatoGer returns one when no format is chosen, and
    // the combined list is reduced by allOf later.
    if (view) a << formato;
    if (preenchido(c.contrato)) a << prefixoGer(QStringLiteral("P.Contrato"), c.contrato);
    switch (criterioTipoProcesso(c, view)) {
    case CriterioTipoProcesso::Consulta: a << prefixoGer(QStringLiteral("P.TipoP"), c.tipoProcesso); break;
    // Multiple selection with no code chosen adds nothing, so it does not restrict the report.
    case CriterioTipoProcesso::MultiSelecao:
        if (!c.codigosTipoP.isEmpty()) a << SqlCondition::in(QStringLiteral("P.TipoP"), listaVariantes(c.codigosTipoP));
        break;
    case CriterioTipoProcesso::Nenhum: break;
    }
    if (preenchido(c.faseProcesso)) a << prefixoGer(QStringLiteral("P.FaseP"), c.faseProcesso);
    if (preenchido(c.rito)) a << prefixoGer(QStringLiteral("P.Rito"), c.rito);
    if (preenchido(c.demanda)) a << prefixoGer(QStringLiteral("P.TipoDemanda"), c.demanda);
    if (preenchido(c.esfera)) a << prefixoGer(QStringLiteral("P.Esfera"), c.esfera);
    if (preenchido(c.grupoEconomico)) a << SqlCondition::equals(QStringLiteral("C.GrupoCli"), c.grupoEconomico);
    if (preenchido(c.grupoTrabalho)) a << contemGer(QStringLiteral("P.Config3"), c.grupoTrabalho);

    // 26 to 39: the lawsuit criteria.
    auto& p = w.processo;
    // Decides for the lawsuit criteria below whether they read the distribution rows (D) or the
    // folder's own columns (P). Reading D is possible because the same flag switched its join on
    // above. Status, loss chance and the value ranges stay on P in both cases.
    const bool nova = c.usaNovaDistribuicao;
    if (nova && c.processoAtual) p << SqlCondition(QStringLiteral("D.D_Atual = 1"));
    if (preenchido(c.procLocal)) p << prefixoGer(nova ? QStringLiteral("D.D_Tribunal") : QStringLiteral("P.Tribunal"), c.procLocal);
    if (!view && c.multiTribunal && !c.codigosTribunal.isEmpty())
        p << SqlCondition::in(nova ? QStringLiteral("D.D_Tribunal") : QStringLiteral("P.Tribunal"), listaVariantes(c.codigosTribunal));
    if (preenchido(c.procInstancia))
        p << prefixoGer(nova ? QStringLiteral("D.D_Codigo_Inst") : QStringLiteral("P.Instancia"), c.procInstancia);
    // A folder stores four lawsuit numbers, so without the distribution table a match in one of
    // them is enough; with it, there is one number per row.
    if (preenchido(c.procNumero)) {
        if (nova) p << prefixoGer(QStringLiteral("D.D_NumPrc"), c.procNumero);
        else
            p << SqlCondition::anyOf({prefixoGer(QStringLiteral("P.NumPrc1"), c.procNumero), prefixoGer(QStringLiteral("P.NumPrc2"), c.procNumero),
                                      prefixoGer(QStringLiteral("P.NumPrc3"), c.procNumero), prefixoGer(QStringLiteral("P.NumPrc4"), c.procNumero)});
    }
    if (preenchido(c.procComarca)) p << prefixoGer(nova ? QStringLiteral("D.D_Comarca") : QStringLiteral("P.Comarca"), c.procComarca);
    if (preenchido(c.procUF)) p << SqlCondition::equals(nova ? QStringLiteral("D.D_UF") : QStringLiteral("P.UF"), c.procUF);
    if (preenchido(c.procStatus) && c.procStatus != QLatin1String("Todos"))
        p << SqlCondition::equals(QStringLiteral("P.StatusPRC"), c.procStatus);
    if (preenchido(c.procPossibPerda)) p << SqlCondition::equals(QStringLiteral("P.PSucesso"), c.procPossibPerda);
    if (preenchido(c.procVaras)) p << prefixoGer(nova ? QStringLiteral("D.D_Vara") : QStringLiteral("P.Varas"), c.procVaras);
    // faixaValorAplica decides whether a range counts as filled in. When it does, BETWEEN includes
    // both ends: 100 to 200 keeps 100 and 200.
    const auto faixa = [&p](const char* coluna, Currency ini, Currency fim) {
        if (faixaValorAplica(ini, fim))
            p << SqlCondition(QString::fromLatin1(coluna) + QStringLiteral(" BETWEEN ? AND ?"), {ini.toDouble(), fim.toDouble()});
    };
    faixa("P.ValorCausa", c.causaIni, c.causaFim);
    faixa("P.ValorPCausa", c.provavelIni, c.provavelFim);
    faixa("P.ValorCond", c.arbitrarioIni, c.arbitrarioFim);
    faixa("P.ValorFinal", c.finalIni, c.finalFim);

    // 40 to 47.
    auto& r = w.resto;
    if (preenchido(c.objeto)) r << prefixoGer(QStringLiteral("O.Objeto"), c.objeto);
    if (preenchido(c.objLocal)) r << prefixoGer(QStringLiteral("O.Tribunal"), c.objLocal);
    if (preenchido(c.objDecisao)) r << prefixoGer(QStringLiteral("O.Decisao"), c.objDecisao);
    if (preenchido(c.movResponsavel)) r << SqlCondition::equals(QStringLiteral("M.Advogado"), c.movResponsavel);
    if (preenchido(c.movDescricao)) r << prefixoGer(QStringLiteral("M.CodMov"), c.movDescricao);
    if (preenchido(c.movDecisao)) r << prefixoGer(QStringLiteral("M.Descisao"), c.movDecisao);
    if (!view) r << formato;
    const auto m1 = dataCriterio(c.dataMov1), m2 = dataCriterio(c.dataMov2);
    // Both dates are required here, unlike the other ranges. For 1 to 31 May, a folder is kept
    // when it has no movement from 1 May up to, but not including, 1 June.
    if (m1 && m2) {
        const SqlCondition d = SqlCondition::halfOpen(QStringLiteral("GX.data"), *m1, m2->addDays(1));
        r << SqlCondition(QStringLiteral("NOT EXISTS (SELECT 1 FROM rirod_procmov GX WHERE GX.codigo_comp = P.Codigo_Comp AND ") +
                              d.positionalSql() + QLatin1Char(')'),
                          d.values());
    }
    r << relacionamentoGer(c, view);
    return w;
}

// `coPartes`: the client alias C stands for the folder's co-party clients
// (the variant's "Verificar o Litis Consórcio").
QString juncoesGer(const PartesW& w, bool view, bool coPartes = false)
{
    // Joins are added on demand, since M, D and O can each repeat a folder several times. The code
    // sets are read with SELECT DISTINCT for that reason. The client join is always present and
    // inner, so a folder without a matching client does not appear.
    QString j;
    if (w.juncaoMov) j += QStringLiteral(" LEFT OUTER JOIN rirod_procmov M ON P.Codigo_Comp = M.Codigo_Comp");
    if (w.juncaoDist) {
        // A lawsuit or value criterion keeps only folders with a lawsuit row
        // (the legacy join is always inner).
        const bool interna = !view || !w.processo.isEmpty();
        j += interna ? QStringLiteral(" INNER JOIN rirod_distribuicao D ON P.Codigo_Comp = D.Codigo_Comp")
                     : QStringLiteral(" LEFT OUTER JOIN rirod_distribuicao D ON P.Codigo_Comp = D.Codigo_Comp");
    }
    if (w.juncaoObj) j += QStringLiteral(" INNER JOIN rirod_objetosmov O ON P.Codigo_Comp = O.Codigo_Comp");
    j += coPartes ? QStringLiteral(" INNER JOIN rirod_litis L ON L.Codigo_Comp = P.Codigo_Comp INNER JOIN vw_rirod_clientes C ON "
                                   "L.Cliente = C.Codigo")
                  : QStringLiteral(" INNER JOIN vw_rirod_clientes C ON P.Cliente = C.Codigo");
    return j;
}

// Pairs a page's section of the criteria, held as a pointer to member, with the view its
// conditions are checked against. One loop can then treat the pages alike.
struct ListaPagina {
    const SecaoCriterios CriteriosRelatorio::*secao;
    VisaoRelatorio visao;
};
const ListaPagina kPaginasGerador[] = {
    {&CriteriosRelatorio::movimentacoesFiltro, VisaoRelatorio::Movimentacoes},
    {&CriteriosRelatorio::distribuicoes, VisaoRelatorio::Distribuicoes},
    {&CriteriosRelatorio::objetos, VisaoRelatorio::Objetos},
    {&CriteriosRelatorio::litis, VisaoRelatorio::Litisconsortes},
    {&CriteriosRelatorio::naoClientes, VisaoRelatorio::NaoClientes},
};

// The expression must have been built with alias PV, the one given to the view here. The result
// restricts folders and not rows: one matching row on the page is enough to keep the folder.
SqlCondition subSelectPagina(VisaoRelatorio visao, const SqlCondition& expressao, const QString& coluna)
{
    return SqlCondition(coluna + QStringLiteral(" IN (SELECT PV.Pasta FROM ") + nomeVisao(visao) + QStringLiteral(" PV WHERE ") +
                            expressao.positionalSql() + QLatin1Char(')'),
                        expressao.values());
}

// Adds WHERE only when there is a condition. The head must contain no ? of its own, because only
// the values of the condition are passed on.
SqlCondition comWhere(const QString& cabeca, const SqlCondition& cond)
{
    return SqlCondition(cabeca + (cond.isEmpty() ? QString() : QStringLiteral(" WHERE ") + cond.positionalSql()), cond.values());
}

// The folder statement's columns: the view's own (the corrected ones are
// computed after reading), without Princ and Apenso when they are not used.
QString colunasPastasGer(bool usaApenso)
{
    // When links are used, the two link columns are wanted and P.* brings them.
    if (usaApenso) return QStringLiteral("P.*");
    QStringList r;
    const Catalogo catalogo = catalogoPadrao(VisaoRelatorio::Pastas);
    // The columns are listed from the catalogue so that Princ and Apenso can be left out. Folder
    // rows that differ in these two alone then become equal, and DISTINCT merges them: a folder
    // with three dependents gives one row.
    for (const CampoCatalogo& f : catalogo.campos()) {
        if (f.nome.compare(QLatin1String("Princ"), Qt::CaseInsensitive) == 0 ||
            f.nome.compare(QLatin1String("Apenso"), Qt::CaseInsensitive) == 0)
            continue;
        r << colunaCatalogo(QStringLiteral("P"), f.nome);
    }
    // Readers still find Princ and Apenso by name, but with empty text.
    r << QStringLiteral("P.NomePRConta") << QStringLiteral("P.Num_Varas_1") << QStringLiteral("'' AS Princ")
      << QStringLiteral("'' AS Apenso");
    return QStringLiteral("DISTINCT ") + r.join(QStringLiteral(", "));
}

} // namespace

// The steps depend on their order: criteria, page filters and labour conditions first, then the
// code set, its relationship and co-party extensions, and last the outer statements around the
// finished set. In the view form, an invalid user expression ends the work with a result that
// carries only the error.
SQLRelatorio instrucoesGerador(const CriteriosRelatorio& c, const ContextoSegurancaPastas& seguranca, bool view, db::Engine motor)
{
    SQLRelatorio s;
    PartesW w = partesW(c, view);
    QList<SqlCondition> criterios = w.ate25 + w.processo + w.resto;
    if (view) {
        for (const ListaPagina& pg : kPaginasGerador) {
            const SecaoCriterios& secao = c.*(pg.secao);
            if (secao.linhas.isEmpty()) continue;
            const ExpressaoFiltro e = ExpressaoFiltroDireto(secao.linhas, catalogoPadrao(pg.visao), QStringLiteral("PV"));
            // The error return leaves the statements empty, so callers have to look at the error
            // before running one.
            if (!e.ok()) return SQLRelatorio{{}, {}, {}, false, {}, e.erro};
            if (!e.condicao.isEmpty()) criterios << subSelectPagina(pg.visao, e.condicao, QStringLiteral("P.Codigo_Comp"));
        }
        const SqlCondition trab = trabalhistaGer(c);
        // Must be known before the head of the statement is written, because it decides whether TR
        // is joined there.
        s.UsaTrabalhista = !trab.isEmpty();
        criterios << trab;
    }
    // Security is combined by AND with all criteria, so an OR inside one of them cannot reach
    // folders outside it.
    const SqlCondition cond =
        SqlCondition::allOf({CondicaoSegurancaPastas(seguranca, ReferenciaPasta::tabela(QStringLiteral("P"))), SqlCondition::allOf(criterios)});
    QString cabeca = QStringLiteral("SELECT DISTINCT P.Codigo_Comp FROM rirod_pastas P");
    if (s.UsaTrabalhista) cabeca += QStringLiteral(" INNER JOIN Rirod_Trabalhista TR ON P.Codigo_Comp = TR.Codigo_Comp");
    SqlCondition codigos = comWhere(cabeca + juncoesGer(w, view), cond);
    // The variant's co-party option: the same conditions over the co-party
    // clients, joined to the folder set (after the relationship step).
    const bool coPartes = view && c.variante && c.checaLitis && preenchido(c.grupoEconomico);
    const SqlCondition codigosCoPartes = coPartes ? comWhere(cabeca + juncoesGer(w, view, true), cond) : SqlCondition();
    if (!view) {
        s.SQLCodigos = codigos;
        s.SQLPastasDistintas = codigos;
        const QString lit = QStringLiteral("SELECT P.*, C.Nome AS NomeCliente, "
                                           "(SELECT MAX(DA.D_Vara) FROM rirod_distribuicao DA WHERE DA.Codigo_Comp = P.Codigo_Comp AND DA.D_Atual = 1) AS VaraAtual, "
                                           "(SELECT MAX(DA.D_Tribunal) FROM rirod_distribuicao DA WHERE DA.Codigo_Comp = P.Codigo_Comp AND DA.D_Atual = 1) AS TribunalAtual, "
                                           "(SELECT MAX(DA.D_NumPrc) FROM rirod_distribuicao DA WHERE DA.Codigo_Comp = P.Codigo_Comp AND DA.D_Atual = 1) AS ProcessoAtual "
                                           "FROM rirod_pastas P");
        s.SQLPastas = comWhere(lit + juncoesGer(w, view), cond);
        return s;
    }
    // Widens a code set by its linked folders when the option is on. It is applied separately to
    // the normal and the co-party set, since each carries its own text and values.
    const auto comRelacionamento = [&](const SqlCondition& base) {
        if (!c.relacionamento) return base;
        // The chosen folders, the dependents of chosen principals and the
        // principals of chosen dependents, each inside the security too.
        const SqlCondition segRel = CondicaoSegurancaPastas(seguranca, ReferenciaPasta::tabela(QStringLiteral("PR")));
        // This text ends up inside the template on which arg() runs below, so criterion values
        // must stay as ? marks; a literal %1 in it would be replaced.
        const QString q = base.positionalSql();
        const QString ligadas = QStringLiteral(" UNION SELECT PR.Codigo_Comp FROM rirod_proclink LK INNER JOIN rirod_pastas PR ON "
                                               "PR.Codigo_Comp = LK.%1 WHERE LK.%2 IN (") +
                                q + QLatin1Char(')') + (segRel.isEmpty() ? QString() : QStringLiteral(" AND ") + segRel.positionalSql());
        // The values follow the ? marks: the base once, then base and security for each of the two
        // unions. With 3 base values and 2 security values that makes 3 + 2 × (3 + 2) = 13.
        QVariantList v = base.values();
        for (int i = 0; i < 2; ++i) {
            v += base.values();
            v += segRel.values();
        }
        return SqlCondition(q + ligadas.arg(QStringLiteral("Apenso"), QStringLiteral("Principal")) +
                                ligadas.arg(QStringLiteral("Principal"), QStringLiteral("Apenso")),
                            v);
    };
    codigos = comRelacionamento(codigos);
    if (coPartes) {
        // The co-party set gets its linked folders before the union, and its values go after those
        // of the first set, as its text does.
        const SqlCondition k = comRelacionamento(codigosCoPartes);
        codigos = SqlCondition(codigos.positionalSql() + QStringLiteral(" UNION ") + k.positionalSql(), codigos.values() + k.values());
    }
    s.SQLCodigos = codigos;
    const ExpressaoFiltro f = ExpressaoFiltroDireto(c.pastas.linhas, catalogoPadrao(VisaoRelatorio::Pastas), QStringLiteral("P"));
    if (!f.ok()) return SQLRelatorio{{}, {}, {}, false, {}, f.erro};
    // Kept apart from the outer statement because condicaoPaginaGerador takes a folder condition
    // of this form, written for alias P, to restrict the pages.
    s.SQLDiretoPasta = f.condicao;
    // The outer rows: the chosen folders (every code of SQLCodigos is inside
    // the security), then the user's expression.
    const SqlCondition externo = SqlCondition::allOf(
        {SqlCondition(QStringLiteral("P.Pasta IN (") + codigos.positionalSql() + QLatin1Char(')'), codigos.values()), f.condicao});
    const QString base = QStringLiteral("(") + instrucaoPastasGeral({}) + QStringLiteral(") P");
    QString fonte = base;
    SqlCondition filtro = externo;
    QVariantList valores; // those of the source, before the filter's
    // On PostgreSQL the code set moves into the source, so the WHERE clause keeps just the user's
    // expression. Other engines test the code set in the WHERE clause. OFFSET 0 keeps the planner
    // from flattening the inner select.
    if (motor == db::Engine::PostgreSQL) {
        // Each chosen folder's row of the view, read by its code, so the
        // view's sums are taken for those folders only.
        fonte = QStringLiteral("(") + codigos.positionalSql() + QStringLiteral(") K CROSS JOIN LATERAL (SELECT * FROM (") +
                instrucaoPastasGeral({}) + QStringLiteral(") V WHERE V.Pasta = K.Codigo_Comp OFFSET 0) P");
        valores = codigos.values();
        filtro = f.condicao;
    }
    // Taken from the source before the labour join is added below, as the distinct codes need no
    // labour columns.
    QString distintas = QStringLiteral("SELECT DISTINCT P.Pasta FROM ") + fonte;
    if (!filtro.isEmpty()) distintas += QStringLiteral(" WHERE ") + filtro.positionalSql();
    if (s.UsaTrabalhista) fonte += QStringLiteral(" INNER JOIN Rirod_Trabalhista TRA ON P.Pasta = TRA.Codigo_Comp");
    QString sql = QStringLiteral("SELECT ") + colunasPastasGer(c.usaApenso) + QStringLiteral(" FROM ") + fonte;
    if (!filtro.isEmpty()) sql += QStringLiteral(" WHERE ") + filtro.positionalSql();
    // The source stands before WHERE in the text, so its values come first. With 4 values in the
    // code set and 2 in the user's expression, both engines end up with the same 6 in the same
    // order.
    valores += filtro.values();
    const SqlCondition pastas(sql, valores);
    // The ordering is attached as text and brings no values. The distinct statement goes without
    // it.
    s.SQLPastas = SqlCondition(pastas.positionalSql() + c.pastas.ordenacao, pastas.values());
    s.SQLPastasDistintas = SqlCondition(distintas, valores);
    return s;
}

// Gives a page's condition in one of two modes. With exibicao 0 the page shows all rows of the
// folders that have a matching row; otherwise it shows just the matching rows. The alias follows
// the mode: PV inside the subquery, none when the condition applies directly to the page's rows.
CondicaoPagina condicaoPaginaGerador(const SecaoCriterios& secao, VisaoRelatorio visao, const SqlCondition& diretoPasta)
{
    const ExpressaoFiltro e = ExpressaoFiltroDireto(secao.linhas, catalogoPadrao(visao), secao.exibicao == 0 ? QStringLiteral("PV") : QString());
    if (!e.ok()) return {{}, e.erro};
    SqlCondition r;
    // For a folder with five movements of which one matches, mode 0 lists five rows and the other
    // mode one.
    if (!e.condicao.isEmpty()) r = secao.exibicao == 0 ? subSelectPagina(visao, e.condicao, QStringLiteral("pasta")) : e.condicao;
    // diretoPasta must be written for alias P, which the subquery declares for the general folder
    // statement. It is combined by AND with the page's own condition.
    if (!diretoPasta.isEmpty())
        r = r && SqlCondition(QStringLiteral("pasta IN (SELECT DISTINCT P.Pasta FROM (") + instrucaoPastasGeral({}) +
                                  QStringLiteral(") P WHERE ") + diretoPasta.positionalSql() + QLatin1Char(')'),
                              diretoPasta.values());
    return {r, {}};
}

ExpressaoFiltroPastaGerador diretoPastaGerador(const CriteriosRelatorio& c)
{
    // Outside the variant, or without lines, both condition and error are empty, which means no
    // folder restriction. An expression error is passed on for the caller to check.
    if (!c.variante || c.pastas.linhas.isEmpty()) return {};
    const ExpressaoFiltro f = ExpressaoFiltroDireto(c.pastas.linhas, catalogoPadrao(VisaoRelatorio::Pastas), QStringLiteral("P"));
    return {f.condicao, f.erro};
}

} // namespace lavrix::reports
