/*
 * Selects the folders for the lawsuit report in two stages. MontaSelecaoRelProc turns the filter
 * into conditions and joins, fills a temporary table with the matching codes and, if asked, adds
 * the linked folders with a sort key. LePastasRelProc then joins that table to the folders,
 * applies the user's rights and returns the ordered rows, while CodigosSelecaoRelProc lists the
 * stored codes. The table is the state they share, so the selection has to be built first, on the
 * same connection. The builders of conditions and of joins test the same filter fields and must
 * stay in step.
 */
#include "reports/data/selecaorelproc.h"

#include "core/datamodule/consultasdados.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "reports/rules/ajusterelproc.h"

namespace lavrix::reports {

namespace {

using db::SqlCondition;

QString textoSelRelProc(const char* t) { return QString::fromUtf8(t); }

// Text the user typed, compared without regard to case or accents.
SqlCondition contemTextoRelProc(const QString& coluna, const QString& texto)
{
    // fold() is applied to both column and pattern, so the two sides are compared in the same
    // form. The wildcards travel in the bound value, which leaves %1 as the only mark for arg() to
    // replace.
    return SqlCondition(textoSelRelProc("fold(%1) LIKE fold(?) ESCAPE '\\'").arg(coluna),
                        {QLatin1Char('%') + db::escapeLike(texto) + QLatin1Char('%')});
}
SqlCondition comecaTextoRelProc(const QString& coluna, const QString& texto)
{
    // Same comparison as contemTextoRelProc, but with no leading wildcard, so the text has to
    // stand at the start of the column.
    return SqlCondition(textoSelRelProc("fold(%1) LIKE fold(?) ESCAPE '\\'").arg(coluna), {db::escapeLike(texto) + QLatin1Char('%')});
}
// A code column that contains the code.
SqlCondition contemCodigoRelProc(const QString& coluna, const QString& texto)
{
    // Codes are compared as stored, without fold(). A code is found anywhere in the column: "12"
    // also matches "3.12" and "120".
    return SqlCondition(coluna + textoSelRelProc(" LIKE ? ESCAPE '\\'"), {QLatin1Char('%') + db::escapeLike(texto) + QLatin1Char('%')});
}
// A timestamp column within whole days (the end day included).
SqlCondition diasRelProc(const QString& coluna, const QDate& de, const QDate& ate)
{
    // Both bounds are midnights, the upper one exclusive: 5 to 7 March becomes >= 5 March 00:00
    // and < 8 March 00:00. An invalid date leaves its side open.
    return SqlCondition::halfOpen(coluna, de.isValid() ? QVariant(de.startOfDay()) : QVariant(),
                                  ate.isValid() ? QVariant(ate.addDays(1).startOfDay()) : QVariant());
}
// A date column within the days.
SqlCondition diasDataRelProc(const QString& coluna, const QDate& de, const QDate& ate)
{
    // The same half-open range as diasRelProc, but bound as plain dates because the column holds
    // no time.
    return SqlCondition::halfOpen(coluna, de.isValid() ? QVariant(de) : QVariant(), ate.isValid() ? QVariant(ate.addDays(1)) : QVariant());
}
SqlCondition valoresRelProc(const QString& coluna, const FaixaValorRelProc& faixa)
{
    // A range that does not apply gives an empty condition, which lets the caller append the four
    // value ranges without testing them.
    if (!faixa.aplica()) return {};
    return SqlCondition(coluna + textoSelRelProc(" BETWEEN ? AND ?"), {faixa.de.toVariant(), faixa.ate.toVariant()});
}
QVariantList variantesRelProc(const QStringList& l)
{
    // Empty entries are left out, so that they do not turn into a code to search for.
    QVariantList r;
    for (const QString& s : l)
        if (!s.isEmpty()) r << s;
    return r;
}

// The conditions of the lawsuit filters on the distributions (row 31) or
// on the folder's own columns (row 32).
void condicoesProcesso(QList<SqlCondition>& w, const FiltroRelProc& f, const ContextoRelProc& c, bool distribuicao)
{
    const PerfilRelProc perfil = PerfilDoRelProc(c.perfil);
    // The flag says which table the lawsuit filters read, not whether D is joined. The conditions
    // on D below are safe to write because their fields are also tested in temFiltroProcesso or
    // UsaFormaDistribuicao, which decide the join.
    if (distribuicao) {
        if (perfil.zephModelo4 && f.modelo == 4) {
            // In this variant the entry and exit dates are those of the distribution;
            // condicoesSelecao skips the folder's own dates for it. The restriction to the two
            // instance codes is added even when both dates are open.
            if (f.usoData == UsoDataRelProc::Entrada || f.usoData == UsoDataRelProc::Saida) {
                const QString col = f.usoData == UsoDataRelProc::Entrada ? textoSelRelProc("D.D_Data_Ent") : textoSelRelProc("D.D_Data_Sai");
                w << diasDataRelProc(col, f.dataInicio, f.dataFim)
                  << SqlCondition(textoSelRelProc("D.D_Codigo_Inst IN ('1.1', '2.1')"));
            }
        }
        if (!f.numeroProcesso.isEmpty()) w << contemTextoRelProc(textoSelRelProc("D.D_NumPrc"), f.numeroProcesso);
        if (!f.instancia.isEmpty()) w << SqlCondition::equals(textoSelRelProc("D.D_Codigo_Inst"), f.instancia);
        if (!f.comarca.isEmpty()) w << SqlCondition::equals(textoSelRelProc("D.D_Comarca"), f.comarca);
        if (!f.localContem.isEmpty()) w << SqlCondition::startsWith(textoSelRelProc("D.D_Tribunal"), f.localContem);
        // This one tests the court on the folder itself, so unlike its neighbours it needs no join
        // with D.
        if (f.multiTribunal) w << core::MultiWhere(f.codigosTribunal, textoSelRelProc("P."), textoSelRelProc("Tribunal"), false);
        if (!f.localIgual.isEmpty()) w << SqlCondition::equals(textoSelRelProc("D.D_Tribunal"), f.localIgual);
        if (!f.uf.isEmpty()) w << SqlCondition::equals(textoSelRelProc("D.D_UF"), f.uf);
        if (f.somenteDistribuicaoAtual) w << SqlCondition(textoSelRelProc("D.D_Atual = 1"));
    } else {
        if (!f.numeroProcesso.isEmpty())
            w << SqlCondition::anyOf({contemTextoRelProc(textoSelRelProc("P.NumPrc1"), f.numeroProcesso),
                                      contemTextoRelProc(textoSelRelProc("P.NumPrc2"), f.numeroProcesso),
                                      contemTextoRelProc(textoSelRelProc("P.NumPrc3"), f.numeroProcesso),
                                      contemTextoRelProc(textoSelRelProc("P.NumPrc4"), f.numeroProcesso)});
        if (!f.instancia.isEmpty()) w << SqlCondition::equals(textoSelRelProc("P.Instancia"), f.instancia);
        if (!f.comarca.isEmpty()) w << SqlCondition::equals(textoSelRelProc("P.Comarca"), f.comarca);
        if (!f.localContem.isEmpty()) w << SqlCondition::startsWith(textoSelRelProc("P.Tribunal"), f.localContem);
        if (!f.localIgual.isEmpty()) w << SqlCondition::equals(textoSelRelProc("P.Tribunal"), f.localIgual);
        if (!f.uf.isEmpty()) w << SqlCondition::equals(textoSelRelProc("P.UF"), f.uf);
    }
    // Status and loss probability are read from the folder in both forms. That is why
    // temFiltroProcesso does not count them as a reason to join the distributions.
    if (!f.statusProcesso.isEmpty()) w << SqlCondition::equals(textoSelRelProc("P.StatusPRC"), f.statusProcesso);
    if (!f.possibPerda.isEmpty()) w << SqlCondition::equals(textoSelRelProc("P.Psucesso"), f.possibPerda);
    if (!f.vara.isEmpty()) w << SqlCondition::startsWith(distribuicao ? textoSelRelProc("D.D_Vara") : textoSelRelProc("P.Varas"), f.vara);
}

// Conditions 1 to 42 of the first fill.
SqlCondition condicoesSelecao(const FiltroRelProc& f, const ContextoRelProc& c)
{
    const PerfilRelProc perfil = PerfilDoRelProc(c.perfil);
    // The same test is written out in origemSelecao, UsaFormaDistribuicao and LePastasRelProc. If
    // it changes here alone, the conditions may read an alias that was not joined.
    const bool zeph4 = perfil.zephModelo4 && f.modelo == 4;
    QList<SqlCondition> w;
    // 1
    if (f.grupoFinanceiro || f.empreendimento) {
        // Group and enterprise go into a single subquery, so the same client record has to satisfy
        // both. Text and values are taken from the same condition, which keeps the marks and the
        // values aligned.
        QList<SqlCondition> cf;
        if (f.grupoFinanceiro) cf << SqlCondition::equals(textoSelRelProc("CF.codigo_grupofinanceiro"), *f.grupoFinanceiro);
        if (f.empreendimento) cf << SqlCondition::equals(textoSelRelProc("CF.codigo_empreendimento"), *f.empreendimento);
        const SqlCondition dentro = SqlCondition::allOf(cf);
        w << SqlCondition(textoSelRelProc("P.Cliente IN (SELECT CF.Codigo FROM Rirod_CliFor CF WHERE %1)").arg(dentro.positionalSql()),
                          dentro.values());
    }
    // 2
    if (c.perfilCliente) w << c.perfilCliente(f.cliente);
    // 3
    if (!f.cliente.isEmpty()) {
        // clienteContem changes only how the folder's own client is compared, by prefix or
        // exactly. Co-litigants are matched by prefix in either case.
        const SqlCondition litis = SqlCondition::startsWith(textoSelRelProc("LT.Cliente"), f.cliente);
        w << SqlCondition::anyOf(
            {f.clienteContem ? SqlCondition::startsWith(textoSelRelProc("P.Cliente"), f.cliente) : SqlCondition::equals(textoSelRelProc("P.Cliente"), f.cliente),
             SqlCondition(textoSelRelProc("P.Codigo_Comp IN (SELECT LT.Codigo_Comp FROM Rirod_Litis LT WHERE %1)").arg(litis.positionalSql()),
                          litis.values())});
    }
    // 4 to 11
    if (!f.identificacaoCliente.isEmpty()) w << comecaTextoRelProc(textoSelRelProc("P.RefCliente"), f.identificacaoCliente);
    if (!f.setor.isEmpty()) w << contemCodigoRelProc(textoSelRelProc("P.Setor"), f.setor);
    if (!f.descricao.isEmpty()) w << contemTextoRelProc(textoSelRelProc("P.Descricao"), f.descricao);
    if (!f.outraParteContem.isEmpty()) w << contemTextoRelProc(textoSelRelProc("P.OutraParte"), f.outraParteContem);
    if (!f.outraParteComeca.isEmpty()) w << comecaTextoRelProc(textoSelRelProc("P.OutraParte"), f.outraParteComeca);
    if (!f.advogadoOutraParte.isEmpty()) w << contemTextoRelProc(textoSelRelProc("P.ADV_OUTRAPARTE"), f.advogadoOutraParte);
    if (!f.numero.isEmpty()) w << SqlCondition::equals(textoSelRelProc("P.Codigo_Comp"), f.numero);
    // listPastas here and listaPastas further down are separate fields. When both are given, a
    // folder has to be in both lists.
    if (!f.listPastas.isEmpty()) w << SqlCondition::in(textoSelRelProc("P.Codigo_Comp"), variantesRelProc(f.listPastas));
    // 12: the confidential folders, with the other rights, restrict the final rows.
    // 13, 14
    if (f.somenteEmprestadas) w << SqlCondition(textoSelRelProc("P.emprestada = 1"));
    if (!f.pessoaEmprestimo.isEmpty() || f.dataRetirada.isValid() || f.dataDevolucao.isValid()) {
        // The conditions on person, withdrawal and return are collected for one subquery, so they
        // must hold for the same loan and not for different loans of the folder.
        QList<SqlCondition> e;
        if (!f.pessoaEmprestimo.isEmpty()) e << SqlCondition::equals(textoSelRelProc("EMP.pessoal"), f.pessoaEmprestimo);
        // One day is passed as both ends: 5 March selects the withdrawals from 5 March 00:00 up
        // to, but not including, 6 March 00:00.
        if (f.dataRetirada.isValid()) e << diasRelProc(textoSelRelProc("EMP.data_retirada"), f.dataRetirada, f.dataRetirada);
        if (f.dataDevolucao.isValid()) e << diasRelProc(textoSelRelProc("EMP.data_devolucao"), f.dataDevolucao, f.dataDevolucao);
        if (f.somenteEmprestadas) e << SqlCondition(textoSelRelProc("EMP.data_devolucao IS NULL"));
        const SqlCondition dentro = SqlCondition::allOf(e);
        w << SqlCondition(
            textoSelRelProc("P.Codigo_Comp IN (SELECT EMP.codigo_comp FROM Rirod_pasta_fisica_emp EMP WHERE %1)").arg(dentro.positionalSql()),
            dentro.values());
    }
    // 15 to 17
    if (!f.listaPastas.isEmpty()) w << SqlCondition::in(textoSelRelProc("P.Codigo_Comp"), variantesRelProc(f.listaPastas));
    if (!f.responsavel.isEmpty()) w << SqlCondition::equals(textoSelRelProc("P.Advogado"), f.responsavel);
    if (!f.unidade.isEmpty()) {
        const SqlCondition u = SqlCondition::startsWith(textoSelRelProc("P.Unidade"), f.unidade);
        // semUnidade widens a chosen unit with the folders that have none, whether stored as NULL
        // or as empty text. It has no effect while no unit is chosen.
        w << (f.semUnidade ? SqlCondition::anyOf({u, SqlCondition(textoSelRelProc("(P.Unidade IS NULL OR P.Unidade = '')"))}) : u);
    }
    // 18
    const QDate di = f.dataInicio, df = f.dataFim;
    // The period sits inside the subquery: a folder passes if it has no movement in these days,
    // whatever it has outside them. NOT EXISTS is used with no join on PM, so folders without
    // movements are kept.
    const SqlCondition semMov(textoSelRelProc("NOT EXISTS (SELECT MC.Ident FROM Rirod_ProcMov MC WHERE MC.Codigo_Comp = P.Codigo_Comp AND %1)")
                                  .arg(diasRelProc(textoSelRelProc("MC.Data"), di, df).positionalSql()),
                              diasRelProc(textoSelRelProc("MC.Data"), di, df).values());
    switch (f.usoData) {
    case UsoDataRelProc::NaoUsar: break;
    // The zeph4 variant reads the folder's own DataPrazo instead of the movements. origemSelecao
    // makes the same exception and does not join PM for it.
    case UsoDataRelProc::Movimentacao: w << diasRelProc(zeph4 ? textoSelRelProc("P.DataPrazo") : textoSelRelProc("PM.Data"), di, df); break;
    case UsoDataRelProc::SemMovimentacao: w << semMov; break;
    case UsoDataRelProc::Entrada:
        // For zeph4 the entry date, like the exit date below, is left to condicoesProcesso, which
        // tests it on D when the distribution table is in use.
        if (!zeph4) w << diasRelProc(textoSelRelProc("P.Dt_Cad"), di, df);
        break;
    case UsoDataRelProc::Saida:
        if (!zeph4) w << diasRelProc(textoSelRelProc("P.Dt_Saida"), di, df);
        break;
    case UsoDataRelProc::CadastroPastaFisica:
        if (!zeph4) w << diasRelProc(textoSelRelProc("FIS.dt_cadastro"), di, df);
        break;
    case UsoDataRelProc::EntradaProcesso:
        // origemSelecao joins D for this choice by itself, so the condition holds whether or not
        // c.usaDistribuicao is set.
        w << diasDataRelProc(textoSelRelProc("D.D_Data_Ent"), di, df);
        break;
    }
    // 19 to 30
    if (!f.status.isEmpty()) w << SqlCondition::equals(textoSelRelProc("P.Status"), f.status);
    if (!f.assinante.isEmpty())
        w << SqlCondition(textoSelRelProc("P.Codigo_Comp IN (SELECT PADV.Codigo_Comp FROM Rirod_PASTAS_ADV PADV WHERE PADV.Codigo = ?)"),
                          {f.assinante});
    if (!f.contrato.isEmpty()) w << SqlCondition::startsWith(textoSelRelProc("P.Contrato"), f.contrato);
    if (!f.ativoPassivo.isEmpty()) w << SqlCondition::equals(textoSelRelProc("P.ativopassivo"), f.ativoPassivo);
    if (!f.socio.isEmpty()) w << SqlCondition::equals(textoSelRelProc("P.AdvogadoSocio"), f.socio);
    if (!f.tipoProcesso.isEmpty()) w << SqlCondition::startsWith(textoSelRelProc("P.TipoP"), f.tipoProcesso);
    // The multi-selection is added besides the single type above, not in its place; with both
    // given a folder has to satisfy both.
    if (f.multiTipoP) w << core::MultiWhere(f.codigosTipoP, textoSelRelProc("P."), textoSelRelProc("TipoP"), false);
    if (!f.fase.isEmpty()) w << SqlCondition::startsWith(textoSelRelProc("P.FaseP"), f.fase);
    if (!f.rito.isEmpty()) w << SqlCondition::startsWith(textoSelRelProc("P.Rito"), f.rito);
    if (!f.demanda.isEmpty()) w << SqlCondition::startsWith(textoSelRelProc("P.TipoDemanda"), f.demanda);
    if (!f.esfera.isEmpty()) w << SqlCondition::startsWith(textoSelRelProc("P.esfera"), f.esfera);
    // A NULL in impressa counts as not yet printed. The dates repeat those of the switch above,
    // except for zeph4, where the switch adds none and this is the condition that applies them.
    if (f.etiquetaVolume && f.usoData == UsoDataRelProc::CadastroPastaFisica)
        w << SqlCondition(textoSelRelProc("COALESCE(FIS.impressa, 0) = 0")) << diasRelProc(textoSelRelProc("FIS.dt_cadastro"), di, df);
    // The one physical folder the folder screen asked labels for, with or
    // without its volume.
    if (f.identPastaFisica > 0) w << SqlCondition::equals(textoSelRelProc("FIS.ident"), f.identPastaFisica);
    // 31, 32
    if (c.usaDistribuicao) condicoesProcesso(w, f, c, true);
    else condicoesProcesso(w, f, c, false);
    // 33 to 42
    if (!f.escritorio.isEmpty()) w << SqlCondition::equals(textoSelRelProc("P.Escritorio"), f.escritorio);
    if (!f.contaCliente.isEmpty()) w << SqlCondition::equals(textoSelRelProc("P.PRConta"), f.contaCliente);
    w << valoresRelProc(textoSelRelProc("P.ValorCausa"), f.valorCausa) << valoresRelProc(textoSelRelProc("P.ValorPCausa"), f.valorProvavel)
      << valoresRelProc(textoSelRelProc("P.ValorCond"), f.valorArbitrado) << valoresRelProc(textoSelRelProc("P.ValorFinal"), f.valorFinal);
    if (!f.movResponsavel.isEmpty()) w << SqlCondition::equals(textoSelRelProc("PM.Advogado"), f.movResponsavel);
    // The profile decides how a movement code is read: for "12", the prefix form also accepts
    // "12.3", while the other form accepts "12" alone.
    if (!f.movCodigo.isEmpty())
        w << (perfil.movimentoComecaCom ? SqlCondition::startsWith(textoSelRelProc("PM.CodMov"), f.movCodigo)
                                        : SqlCondition::equals(textoSelRelProc("PM.CodMov"), f.movCodigo));
    if (!f.movDecisao.isEmpty()) w << SqlCondition::startsWith(textoSelRelProc("PM.Descisao"), f.movDecisao);
    // The three object filters read the same OB row, so one object has to match them together.
    // Testing a further OB column means extending the join test in origemSelecao too.
    if (!f.objeto.isEmpty()) w << SqlCondition::startsWith(textoSelRelProc("OB.Objeto"), f.objeto);
    if (!f.objetoLocal.isEmpty()) w << SqlCondition::startsWith(textoSelRelProc("OB.Tribunal"), f.objetoLocal);
    if (!f.objetoDecisao.isEmpty()) w << SqlCondition::startsWith(textoSelRelProc("OB.Decisao"), f.objetoDecisao);
    if (!f.advogadoCooperador.isEmpty()) w << SqlCondition::equals(textoSelRelProc("P.advcorresp"), f.advogadoCooperador);
    return SqlCondition::allOf(w);
}

// The source of the first fill (step 3).
QString origemSelecao(const FiltroRelProc& f, const ContextoRelProc& c)
{
    const bool distribuicao = UsaFormaDistribuicao(f, c);
    // The aliases added below have to cover those used in condicoesSelecao and condicoesProcesso.
    // The joins may repeat a folder that has several rows on the other side; the SELECT DISTINCT
    // in MontaSelecaoRelProc folds those repeats.
    QString from = textoSelRelProc("FROM Rirod_Pastas P");
    // The objects and movements are joined only when a filter reads them:
    // an outer join would only repeat each folder.
    if (!f.objeto.isEmpty() || !f.objetoLocal.isEmpty() || !f.objetoDecisao.isEmpty())
        from += textoSelRelProc(" INNER JOIN Rirod_ObjetosMov OB ON P.Codigo_Comp = OB.Codigo_Comp");
    // Being an inner join, this leaves out folders with no movements, even when Movimentacao is
    // chosen with both dates empty.
    if (!f.movResponsavel.isEmpty() || !f.movCodigo.isEmpty() || !f.movDecisao.isEmpty() ||
        (f.usoData == UsoDataRelProc::Movimentacao && !(PerfilDoRelProc(c.perfil).zephModelo4 && f.modelo == 4)))
        from += textoSelRelProc(" INNER JOIN Rirod_ProcMov PM ON P.Codigo_Comp = PM.Codigo_Comp");
    // Two reasons lead to D: the distribution form, or the entry date of the lawsuit, which needs
    // it even where the distribution form is not used. One join serves both.
    if (distribuicao || f.usoData == UsoDataRelProc::EntradaProcesso)
        from += textoSelRelProc(" INNER JOIN Rirod_Distribuicao D ON P.Codigo_Comp = D.Codigo_Comp");
    // The matching condition on C.GrupoCli is added in MontaSelecaoRelProc under the same test,
    // not in condicoesSelecao.
    if (!f.grupoEconomico.isEmpty()) from += textoSelRelProc(" INNER JOIN VW_Rirod_Clientes C ON C.Codigo = P.Cliente");
    if (f.usoData == UsoDataRelProc::CadastroPastaFisica || f.etiquetaVolume || f.identPastaFisica > 0)
        from += textoSelRelProc(" INNER JOIN Rirod_pasta_fisica FIS ON P.Codigo_Comp = FIS.codigo_comp");
    return from;
}

} // namespace

QString LinhaRelProc::texto(const QString& nome) const
{
    // A NULL column reads as empty text, so callers of texto() cannot tell the two apart; valor()
    // is the one to use when that matters.
    const QVariant v = valor(nome);
    return v.isNull() ? QString() : v.toString();
}

bool FiltroRelProc::temFiltroProcesso() const
{
    // This list has to name each filter that condicoesProcesso reads from D. One missing here
    // would give a condition on D with no join behind it. The court multi-selection counts only
    // when it holds codes.
    return !localContem.isEmpty() || !instancia.isEmpty() || !localIgual.isEmpty() || !comarca.isEmpty() ||
           !vara.isEmpty() || somenteDistribuicaoAtual || !uf.isEmpty() || !numeroProcesso.isEmpty() ||
           (multiTribunal && !codigosTribunal.isEmpty());
}

bool UsaFormaDistribuicao(const FiltroRelProc& f, const ContextoRelProc& c)
{
    // Without the distribution table the answer is no, whatever the filters ask. With it, one
    // lawsuit filter is enough, and failing that the zeph4 variant with an entry or exit date,
    // since condicoesProcesso then reads the dates from D.
    if (!c.usaDistribuicao) return false;
    if (f.temFiltroProcesso()) return true;
    return PerfilDoRelProc(c.perfil).zephModelo4 && f.modelo == 4 &&
           (f.usoData == UsoDataRelProc::Entrada || f.usoData == UsoDataRelProc::Saida);
}

void MontaSelecaoRelProc(db::Database& db, const FiltroRelProc& f, const ContextoRelProc& c)
{
    const QString t = QString::fromLatin1(TabelaSelecaoRelProc);
    // A temporary table outlives the statement on its connection, so a second report run there
    // would find the previous one. Dropping it first makes each selection start empty.
    db.exec(textoSelRelProc("DROP TABLE IF EXISTS %1").arg(t));
    // CodigoC is the folder's code and CodigoC2 its sort key: a code plus a two-character suffix,
    // hence the wider column.
    db.exec(textoSelRelProc("CREATE TEMPORARY TABLE %1 (CodigoC VARCHAR(50) NOT NULL, CodigoC2 VARCHAR(60) NOT NULL)").arg(t));
    QString where;
    // The prefix "sel" names the parameters of this condition and has to be the same in
    // andClause() and params(), or the names in the SQL would have no values.
    SqlCondition w = condicoesSelecao(f, c);
    // The group condition is added only together with the join on C that origemSelecao makes under
    // the same test.
    if (!f.grupoEconomico.isEmpty()) w = SqlCondition::equals(textoSelRelProc("C.GrupoCli"), f.grupoEconomico) && w;
    // Without the distribution table the lawsuit filters read the folder:
    // the court multi-selection and "Somente distribuição atual" do not apply.
    db.exec(textoSelRelProc("INSERT INTO %1 (CodigoC, CodigoC2) SELECT DISTINCT P.Codigo_Comp, P.Codigo_Comp || '-1' %2 WHERE 1 = 1%3")
                .arg(t, origemSelecao(f, c), w.andClause(textoSelRelProc("sel"))),
            w.params(textoSelRelProc("sel")));
    // The suffix places linked folders around the selected one. If A10 is selected its key is
    // "A10-1"; its principal A05 enters with "A10-0" and its dependent A11 with "A10-2", so they
    // sort as A05, A10, A11. The profile with removeDependentes instead deletes folders that are
    // dependents in some link, and adds no principals.
    if (!f.usaRelacionamento) return;
    // Each related folder once: a principal of several selected folders
    // sorts after the first of them.
    if (PerfilDoRelProc(c.perfil).removeDependentes)
        db.exec(textoSelRelProc("DELETE FROM %1 WHERE CodigoC IN (SELECT PL.Apenso FROM Rirod_ProcLink PL)").arg(t));
    else
        db.exec(textoSelRelProc("INSERT INTO %1 (CodigoC, CodigoC2) SELECT PL.Principal, MIN(PL.Apenso) || '-0' FROM Rirod_ProcLink PL "
                   "INNER JOIN %1 T ON PL.Apenso = T.CodigoC WHERE NOT EXISTS (SELECT 1 FROM %1 X WHERE X.CodigoC = PL.Principal) "
                   "GROUP BY PL.Principal")
                    .arg(t));
    // Runs last because it starts from what the table holds by now. The principals just added
    // bring in their other dependents too: A12, also under A05, enters with "A05-2". NOT EXISTS
    // skips folders already present, and GROUP BY gives a dependent of several principals one row,
    // under the lowest code.
    db.exec(textoSelRelProc("INSERT INTO %1 (CodigoC, CodigoC2) SELECT PL.Apenso, MIN(PL.Principal) || '-2' FROM Rirod_ProcLink PL "
               "INNER JOIN %1 T ON PL.Principal = T.CodigoC WHERE NOT EXISTS (SELECT 1 FROM %1 X WHERE X.CodigoC = PL.Apenso) "
               "GROUP BY PL.Apenso")
                .arg(t));
}

QList<LinhaRelProc> LePastasRelProc(db::Database& db, const FiltroRelProc& f, const ContextoRelProc& c)
{
    const PerfilRelProc perfil = PerfilDoRelProc(c.perfil);
    // LIMIT 1 keeps the subquery to a single value if more than one distribution is marked as
    // current; the lowest D_Codigo wins. A folder without any gets NULL.
    const QString distAtual =
        textoSelRelProc("(SELECT D.D_Data_Ent FROM Rirod_Distribuicao D WHERE D.Codigo_Comp = P.Codigo_Comp AND D.D_Atual = 1 "
           "ORDER BY D.D_Codigo LIMIT 1) AS Data_Dist_Atual");
    // The names come from subqueries rather than joins, so a folder whose client, lawyer or court
    // has no matching record stays in the result with a NULL name.
    QString sql = textoSelRelProc("SELECT P.*, (SELECT CF.Razao FROM Rirod_CliFor CF WHERE CF.Codigo = P.Cliente) AS NomeCli, "
                     "(SELECT ADV.Nome FROM Rirod_Advogado ADV WHERE ADV.Codigo = P.Advogado) AS NomeAdv, "
                     "(SELECT V.Descricao FROM Rirod_Varas V WHERE V.Codigo = P.Varas) AS descvaras, %1, T.CodigoC2")
                      .arg(distAtual);
    // The extra column is present only in this order, so code reading the rows cannot count on it
    // otherwise.
    if (f.ordem == OrdemRelProc::OutraParte) sql += textoSelRelProc(", SUBSTR(P.OutraParte, 1, 50) AS OutraParte_indice");
    sql += textoSelRelProc(" FROM Rirod_Pastas P INNER JOIN %1 T ON P.Codigo_Comp = T.CodigoC WHERE 1 = 1")
               .arg(QString::fromLatin1(TabelaSelecaoRelProc));
    SqlCondition w;
    // Linked folders entered the table without being tested against the filter. For this profile
    // the status is tested once more here, so a closed folder linked to an active one does not
    // appear when active ones were asked for.
    if (perfil.repeteStatus && f.usaRelacionamento && !f.status.isEmpty())
        w &= SqlCondition::equals(textoSelRelProc("P.Status"), f.status);
    // The rights restrict the final rows in every order, the related
    // folders included.
    w &= CondicaoSegurancaPastas(c.seguranca, ReferenciaPasta::tabela(textoSelRelProc("P")));
    sql += w.andClause(textoSelRelProc("fim"));
    QString ordem;
    // With dependents regrouped under their principals, the sort key overrides the order the user
    // chose: "A05-1" is followed directly by "A05-2". Any other order would scatter the groups.
    if (perfil.removeDependentes && f.usaRelacionamento) ordem = textoSelRelProc("T.CodigoC2");
    else if (perfil.zephModelo4 && f.modelo == 4) ordem = textoSelRelProc("P.Codigo_Comp");
    else {
        // COALESCE makes a missing value sort as empty text, and the folder code settles ties so
        // that the order is repeatable. A new OrdemRelProc value needs a case here: ordem starts
        // empty, and without one the statement would end in a bare ORDER BY.
        switch (f.ordem) {
        case OrdemRelProc::Numero: ordem = textoSelRelProc("P.Codigo_Comp"); break;
        case OrdemRelProc::Descricao: ordem = textoSelRelProc("COALESCE(P.Descricao, ''), P.Codigo_Comp"); break;
        // The names' subqueries themselves: an output alias cannot be used
        // inside an expression of ORDER BY on PostgreSQL.
        case OrdemRelProc::Cliente:
            ordem = textoSelRelProc("COALESCE((SELECT CF.Razao FROM Rirod_CliFor CF WHERE CF.Codigo = P.Cliente), ''), P.Codigo_Comp");
            break;
        case OrdemRelProc::StatusProcesso: ordem = textoSelRelProc("COALESCE(P.StatusPrc, ''), P.Codigo_Comp"); break;
        case OrdemRelProc::Responsavel:
            ordem = textoSelRelProc("COALESCE((SELECT ADV.Nome FROM Rirod_Advogado ADV WHERE ADV.Codigo = P.Advogado), ''), P.Codigo_Comp");
            break;
        case OrdemRelProc::PossibPerda: ordem = textoSelRelProc("COALESCE(P.Psucesso, ''), P.Codigo_Comp"); break;
        // Sorts by the same 50 characters that are returned as OutraParte_indice, so two names
        // that differ only after them are ordered by folder code.
        case OrdemRelProc::OutraParte: ordem = textoSelRelProc("COALESCE(SUBSTR(P.OutraParte, 1, 50), ''), P.Codigo_Comp"); break;
        case OrdemRelProc::Comarca: ordem = textoSelRelProc("COALESCE(P.Comarca, ''), P.Codigo_Comp"); break;
        case OrdemRelProc::Instancia: ordem = textoSelRelProc("COALESCE(P.Instancia, ''), P.Codigo_Comp"); break;
        }
    }
    sql += textoSelRelProc(" ORDER BY ") + ordem;
    // "fim" has to match the prefix given to andClause() above.
    db::Query q = db.select(sql, w.params(textoSelRelProc("fim")));
    QList<LinhaRelProc> r;
    while (q.next()) {
        LinhaRelProc l;
        // Values are stored under the column names the query reports, so a column added to the
        // SELECT or to the folder table reaches the row without a change here.
        for (int i = 0; i < q.columnCount(); ++i) l.poe(q.columnName(i), q.value(i));
        r << l;
    }
    return r;
}

QStringList CodigosSelecaoRelProc(db::Database& db)
{
    // Reads the table left by MontaSelecaoRelProc, linked folders included, in order of code and
    // not of the sort key. If no selection was built on this connection, there is no table to
    // read.
    db::Query q = db.select(textoSelRelProc("SELECT CodigoC FROM %1 ORDER BY CodigoC").arg(QString::fromLatin1(TabelaSelecaoRelProc)));
    QStringList r;
    while (q.next()) r << q.text(textoSelRelProc("CodigoC"));
    return r;
}

} // namespace lavrix::reports
