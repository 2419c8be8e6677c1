/*
 * Builds the rows, display captions and printed flag behind folder labels. LeEtiquetasRelProc
 * assembles one SELECT as a list of text lines, runs it, and copies each result row by column
 * name, so the caption list of RotulosEtiquetasRelProc pairs with the same column names. With the
 * volume option the query also joins physical folders and collects their idents. That collected
 * list has the type MarcaPastasFisicasImpressas takes, which sets the flag that the
 * registration-date filter later tests. Nothing is kept between calls; the connection is passed
 * in.
 */
#include "reports/data/etiquetasrelproc.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"

namespace lavrix::reports {

namespace {

QString tEtq(const char* t) { return QString::fromUtf8(t); }

// The current distribution's value of a folder.
QString atualEtq(const char* expressao, const char* alias)
{
    // A folder may have several rows with D_Atual = 1, so the highest D_Codigo is taken and LIMIT
    // 1 keeps the subquery scalar. With current rows 12 and 15, the value comes from 15; with
    // none, the column is NULL and the folder still appears. The text ends in a comma, so another
    // column must follow it in the select list.
    return tEtq("   (SELECT %1 FROM Rirod_Distribuicao D LEFT JOIN Rirod_Varas DV ON DV.Codigo = D.D_Vara "
                "LEFT JOIN Rirod_Tribunais DT ON DT.Codigo = D.D_Tribunal WHERE D.Codigo_Comp = PASTAS.Codigo_Comp "
                "AND D.D_Atual = 1 ORDER BY D.D_Codigo DESC LIMIT 1) AS %2,")
        .arg(QString::fromLatin1(expressao), QString::fromLatin1(alias));
}

} // namespace

// The statement grows in a fixed order: columns, joins, WHERE, ORDER BY. The volume flag is tested
// at each stage and must give the same answer each time, because the FIS alias exists only when
// its join was added.
EtiquetasRelProc LeEtiquetasRelProc(db::Database& db, const QStringList& pastas, const FiltroRelProc& f)
{
    // Each entry here ends in a comma except the last, ARQUIVO_INTERNO. The optional columns that
    // follow therefore start with their own comma, and a new column belongs above that last entry.
    QStringList sql{
        tEtq("SELECT"),
        tEtq("   PASTAS.*,"),
        tEtq("   CLIENTES.Razao       AS NOME_CLIENTE,"),
        tEtq("   ADVOGADO.Nome        AS NOME_ADVOGADO,"),
        tEtq("   INSTANCIA.Descicao   AS NOME_INSTANCIA,"),
        tEtq("   TRIBUNAIS.Descricao  AS NOME_TRIBUNAL,"),
        tEtq("   UNIDADE.Descricao    AS NOME_UNIDADE,"),
        tEtq("   SETOR.Descricao      AS NOME_SETOR,"),
        tEtq("   TRIBUNAIS1.Descricao AS NOME_TRIBUNAL1,"),
        tEtq("   TRIBUNAIS2.Descricao AS NOME_TRIBUNAL2,"),
        tEtq("   TRIBUNAIS3.Descricao AS NOME_TRIBUNAL3,"),
        tEtq("   TIPOP.Descricao      AS NOME_TIPOPROCESSO,"),
        tEtq("   FASEP.Descricao      AS NOME_FASEPROCESSO,"),
        tEtq("   ADVOGADO.Nome        AS NOME_DVOGADOOUTRAPARTE,"),
        tEtq("   VARAS.Descricao      AS NOME_VARA,"),
        tEtq("   VARAS1.Descricao     AS NOME_VARA1,"),
        tEtq("   VARAS2.Descricao     AS NOME_VARA2,"),
        tEtq("   VARAS3.Descricao     AS NOME_VARA3,"),
        tEtq("   COALESCE(DEMA.oposto, 'Outra Parte') AS DEMANDA_OUTRAPARTE,"),
        atualEtq("DV.Descricao", "VARA_ATUAL"),
        atualEtq("DT.Descricao", "TRIBUNAL_ATUAL"),
        atualEtq("D.D_NumPrc", "PROCESSO_ATUAL"),
        tEtq("   (SELECT F2.local FROM rirod_pasta_fisica F2 WHERE F2.codigo_comp = PASTAS.Codigo_Comp ORDER BY F2.ident LIMIT 1) "
             "AS ARQUIVO_INTERNO"),
    };
    // Both branches yield Volume, codigoPF, localPF and TextoPF, empty when no volume is asked, so
    // label layouts find the same names. IdentPF exists in the first branch alone, which is why
    // later uses of it test the flag first.
    if (f.etiquetaVolume)
        sql << tEtq("   ,COALESCE(FIS.volume, '') AS Volume") << tEtq("   ,COALESCE(FIS.codigo, '') AS codigoPF")
            << tEtq("   ,COALESCE(FIS.local, '') AS localPF") << tEtq("   ,COALESCE(FIS.texto, '') AS TextoPF")
            << tEtq("   ,FIS.ident AS IdentPF");
    else
        sql << tEtq("   ,'' AS Volume") << tEtq("   ,'' AS codigoPF") << tEtq("   ,'' AS localPF") << tEtq("   ,'' AS TextoPF");
    // LEFT JOINs keep a folder whose client, court or other code is empty or has no match; its
    // name column is then NULL. An inner join on one of these tables would drop that folder's
    // label.
    sql << tEtq("  FROM Rirod_Pastas PASTAS")
        << tEtq("       LEFT JOIN Rirod_CliFor CLIENTES   ON (PASTAS.Cliente   = CLIENTES.Codigo)")
        << tEtq("       LEFT JOIN Rirod_Advogado ADVOGADO ON (PASTAS.Advogado  = ADVOGADO.Codigo)")
        << tEtq("       LEFT JOIN Rirod_Instancia INSTANCIA ON (PASTAS.Instancia = INSTANCIA.Codigo)")
        << tEtq("       LEFT JOIN Rirod_Tribunais TRIBUNAIS ON (PASTAS.Tribunal = TRIBUNAIS.Codigo)")
        << tEtq("       LEFT JOIN Rirod_Unidade UNIDADE   ON (PASTAS.Unidade   = UNIDADE.Codigo)")
        << tEtq("       LEFT JOIN Rirod_Setor SETOR       ON (PASTAS.Setor     = SETOR.Codigo)")
        << tEtq("       LEFT JOIN Rirod_Tribunais TRIBUNAIS1 ON (PASTAS.Tribunal_1 = TRIBUNAIS1.Codigo)")
        << tEtq("       LEFT JOIN Rirod_Tribunais TRIBUNAIS2 ON (PASTAS.Tribunal_2 = TRIBUNAIS2.Codigo)")
        << tEtq("       LEFT JOIN Rirod_Tribunais TRIBUNAIS3 ON (PASTAS.Tribunal_3 = TRIBUNAIS3.Codigo)")
        << tEtq("       LEFT JOIN Rirod_TipoP TIPOP       ON (PASTAS.TipoP     = TIPOP.Codigo)")
        << tEtq("       LEFT JOIN Rirod_FaseP FASEP       ON (PASTAS.FaseP     = FASEP.Codigo)")
        << tEtq("       LEFT JOIN Rirod_Varas VARAS       ON (PASTAS.Varas     = VARAS.Codigo)")
        << tEtq("       LEFT JOIN Rirod_Varas VARAS1      ON (PASTAS.Varas_1   = VARAS1.Codigo)")
        << tEtq("       LEFT JOIN Rirod_Varas VARAS2      ON (PASTAS.Varas_2   = VARAS2.Codigo)")
        << tEtq("       LEFT JOIN Rirod_Varas VARAS3      ON (PASTAS.Varas_3   = VARAS3.Codigo)")
        << tEtq("       LEFT JOIN Rirod_TipoDema DEMA     ON (PASTAS.TipoDemanda = DEMA.Codigo)");
    // This join turns one row per folder into one per physical folder: a folder with three gives
    // three rows. A folder with none still gives one row, with NULL in the FIS columns.
    if (f.etiquetaVolume) sql << tEtq("       LEFT JOIN rirod_pasta_fisica FIS ON (PASTAS.Codigo_Comp = FIS.codigo_comp)");
    QVariantList codigos;
    for (const QString& p : pastas) codigos << p;
    db::SqlCondition onde = db::SqlCondition::in(tEtq("PASTAS.Codigo_Comp"), codigos);
    // The end date is moved to the start of the next day, so the whole last day counts: 1 to 31
    // March becomes from 1 March 00:00 up to, but not including, 1 April 00:00. An invalid date is
    // passed as a null bound. Since impressa = 0 is not true for NULL, this filter also removes
    // folders without a physical folder.
    if (f.etiquetaVolume && f.usoData == UsoDataRelProc::CadastroPastaFisica)
        onde &= db::SqlCondition(tEtq("FIS.impressa = 0")) &&
                db::SqlCondition::halfOpen(tEtq("FIS.dt_cadastro"), f.dataInicio.isValid() ? QVariant(f.dataInicio.startOfDay()) : QVariant(),
                                           f.dataFim.isValid() ? QVariant(f.dataFim.addDays(1).startOfDay()) : QVariant());
    if (f.etiquetaVolume && f.identPastaFisica > 0) onde &= db::SqlCondition::equals(tEtq("FIS.ident"), f.identPastaFisica);
    // The prefix "etq" given to text() must be the same one given to params() below, or the
    // placeholders and the bound values would not match.
    sql << tEtq("  WHERE ") + onde.text(tEtq("etq")) << tEtq("  ORDER BY PASTAS.Codigo_Comp");
    // Extends the ORDER BY entry, which must still be the last one in the list here. The rows of
    // one folder then come out in ident order.
    if (f.etiquetaVolume) sql.last() += tEtq(", FIS.ident");

    EtiquetasRelProc r;
    db::Query q = db.select(sql.join(QLatin1Char('\n')), onde.params(tEtq("etq")));
    // Column names are taken before the rows are read, so colunas is filled even when no row
    // matches.
    for (int i = 0; i < q.columnCount(); ++i) r.colunas << q.columnName(i);
    while (q.next()) {
        LinhaRelProc l;
        for (int i = 0; i < q.columnCount(); ++i) l.poe(q.columnName(i), q.value(i));
        // The ident is NULL for a folder that has no physical folder; skipping it avoids adding a
        // 0 to the list of idents to mark.
        if (f.etiquetaVolume && !l.valor(tEtq("IdentPF")).isNull()) r.identsFisicas << l.valor(tEtq("IdentPF")).toInt();
        r.linhas << l;
    }
    return r;
}

// The order of the pairs is the order of insertion. The first part of each pair is a column name
// of the label query and must keep its spelling.
QList<QPair<QString, QString>> RotulosEtiquetasRelProc(const QString& perfil)
{
    QList<QPair<QString, QString>> r;
    // Column names are plain ASCII, while captions contain accents and have to be decoded as
    // UTF-8.
    const auto par = [&](const char* coluna, const char* rotulo) { r.append({QString::fromLatin1(coluna), tEtq(rotulo)}); };
    par("Codigo", "Código");
    par("Numero", "Número");
    par("Codigo_Comp", "Cód. Final");
    par("Volumes", "Volume da Pasta");
    par("Dt_Cad", "Data Cadastro");
    par("Cliente", "Código Cliente");
    par("Descricao", "Descrição");
    par("Advogado", "Cód. Advogado");
    par("Cad_Por", "Cadastrado Por");
    par("Instancia", "Cód. Instancia");
    par("Tribunal", "Cód. Tribunal");
    par("Unidade", "Cód. Unidade");
    par("StatusPrc", "Status Processo");
    par("NumPrc1", "Núm. Processo 1");
    par("NumPrc2", "Núm. Processo 2");
    par("NumPrc3", "Núm. Processo 3");
    par("DataPrazo", "Prazo");
    par("Psucesso", "Possib. Perda");
    par("ValorCausa", "Vlr Causa");
    par("ValorPCausa", "Vlr Provavel");
    par("OutraParte", "Outra Parte");
    par("Setor", "Cód. Setor");
    par("Volume", "Volume (P.F.)");
    par("codigoPF", "Código (P.F.)");
    par("localPF", "Local (P.F.)");
    par("TextoPF", "Texto (P.F.)");
    par("GeraFt", "Ficha Tempo");
    par("GeraDb", "Debite");
    par("Dt_distr_1", "Distribuição 1");
    par("Dt_distr_2", "Distribuição 2");
    par("Dt_distr_3", "Distribuição 3");
    par("Tribunal_1", "Nome Tribunal 1");
    par("Tribunal_2", "Nome Tribunal 2");
    par("Tribunal_3", "Nome Tribunal 3");
    par("Dt_Saida", "Saída");
    par("TipoP", "Tipo Processo");
    par("FaseP", "Fase Processo");
    par("PRConta", "Pag/Rec Conta");
    par("ValorCond", "Vlr Condicional");
    par("ValorFinal", "Vlr Final");
    par("TipoDemanda", "Tipo Demanda");
    par("Moeda_Correcao", "Moeda Correção");
    par("ADV_OUTRAPARTE", "Advogado Outra Parte");
    par("Varas", "Vara");
    par("Varas_1", "Vara 1");
    par("Varas_2", "Vara 2");
    par("Varas_3", "Vara 3");
    par("Cod_Migra", "Cód Migração");
    par("Dt_CalcArbitrado", "Data Vlr Arbitrado");
    par("Dt_CalcPrevisto", "Data Vlr Previsto");
    par("RefCliente", "Identificador Cliente");
    par("NOME_CLIENTE", "Nome do Cliente");
    par("NOME_ADVOGADO", "Nome do Advogado");
    par("NOME_INSTANCIA", "Nome da Instancia");
    par("NOME_TRIBUNAL", "Nome do Tribunal");
    par("NOME_UNIDADE", "Nome da Unidade");
    par("NOME_SETOR", "Nome do Setor");
    par("NOME_TRIBUNAL1", "Nome do Tribunal 1");
    par("NOME_TRIBUNAL2", "Nome do Tribunal 2");
    par("NOME_TRIBUNAL3", "Nome do Tribunal 3");
    par("NOME_TIPOPROCESSO", "Tipo de Processo");
    par("NOME_FASEPROCESSO", "Fase do Processo");
    par("NOME_VARA", "Descrição da Vara");
    par("NOME_VARA1", "Descrição da Vara 1");
    par("NOME_VARA2", "Descrição da Vara 2");
    par("NOME_VARA3", "Descrição da Vara 3");
    // The comparison is exact, including case. The loop changes two captions in place, so their
    // positions stay: NOME_TIPOPROCESSO goes from "Tipo de Processo" to "Nome do Tipo de
    // Processo". Five more columns are then appended. The label query returns those five for other
    // profiles too, but they have no caption there.
    if (perfil == QLatin1String("Erlum")) {
        for (auto& p : r) {
            if (p.first == QLatin1String("NOME_TIPOPROCESSO")) p.second = tEtq("Nome do Tipo de Processo");
            if (p.first == QLatin1String("TipoDemanda")) p.second = tEtq("Papel do Cliente");
        }
        par("DEMANDA_OUTRAPARTE", "Papel da Outra Parte");
        par("VARA_ATUAL", "Vara Atual");
        par("PROCESSO_ATUAL", "Processo Atual");
        par("TRIBUNAL_ATUAL", "Tribunal Atual");
        par("ARQUIVO_INTERNO", "Arquivo Interno");
    }
    return r;
}

int MarcaPastasFisicasImpressas(db::Database& db, const QList<int>& idents)
{
    // Without idents there is nothing to update, so the function reports 0 and sends no statement.
    if (idents.isEmpty()) return 0;
    QVariantList v;
    for (int i : idents) v << i;
    // text() and params() are both called below without a prefix, so their parameter names agree.
    const db::SqlCondition onde = db::SqlCondition::in(tEtq("ident"), v);
    return db.exec(tEtq("UPDATE rirod_pasta_fisica SET impressa = 1 WHERE ") + onde.text(), onde.params());
}

} // namespace lavrix::reports
