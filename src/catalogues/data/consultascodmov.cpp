/*
 * Searches, edits and deletes movement codes, and supplies the lists and blocking records that go
 * with them. One column table drives the generated UPDATE, the check that a row is still as it was
 * read, and the defaults of a new record, so these stay in step. The functions that return a
 * RecordSet leave it closed: the caller sets the parameter its SQL names, if any, and opens it.
 */
#include "catalogues/data/consultascodmov.h"

#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"


namespace lavrix::catalogues {

namespace {

using ::lavrix::text::s;

// The columns the registry writes, text or number (the old-value comparison
// counts a NULL text as empty and a NULL number as 0).
struct ColunaCodMov {
    // Used as written in the SQL and in lower case for the parameter names, so "Prazo" pairs with
    // :prazo and :old_prazo.
    const char* nome;
    bool texto;
    // When false the column is still written by the UPDATE, but a change to it by someone else
    // does not stop the save.
    bool comparada;
};
// A column added here joins the UPDATE and, if it is numeric, the zeroing in IniciaNovoCodMov. The
// texto flag must suit the column's type, since it selects the value that replaces NULL.
const ColunaCodMov kColunasCodMov[] = {
    {"Codigo", true, true},           {"Descricao", true, true},         {"Descricao_Ingles", true, true},
    {"TIPOMOV", true, true},          {"CM_Setor", true, true},          {"Status", true, true},
    {"MostraCli", false, true},       {"SomentePastas", false, true},    {"CredDeb", true, true},
    {"Indice_Correcao", true, true},  {"obriga_vlr_mov", false, true},   {"obriga_decisao", false, true},
    {"Prazo", false, true},           {"MovPrazo", true, true},          {"Prazo_Dia_Util", false, true},
    {"Prazo_Dia_Misto", false, true}, {"DataPrazo", false, true},        {"Prazo_Email", true, true},
    {"aviso_dias_antes", false, true}, {"Alter_Status_pastas", true, true}, {"Alter_Fase", true, true},
    {"Alter_Status_Processo", true, true}, {"Codigo_Instancia", true, true},
    {"Atualiza_Distribuicao_Vigilo", false, true}, {"UsaDistribucao", false, true}, {"AlertaGed", false, true},
    {"AlertaFT", false, true},        {"AlertaDebite", false, true},     {"AlertaObjeto", false, true},
    {"AlertaWorkFlow", false, true},  {"exibi_aba_trabalhista", false, true},
    {"Justificativa_Dispensa_Prazo", false, true}, {"RestricaoCumprimento", false, false},
    {"RestricaoDataPrazo", false, false}, {"NivelAcessoDataPrazo", true, true}, {"UsarOS", false, true},
    {"Prazo_Aceitar_Corresp", false, true}, {"Prazo_Cumprir_Corresp", false, true},
    {"formulario_id", true, false},   {"Codigo_TipoServico", true, true}, {"chaveSync", true, false},
};

// The row as it was read: every compared column's old value.
QString condicaoValoresAntigosCodMov()
{
    QStringList termos;
    for (const ColunaCodMov& c : kColunasCodMov) {
        if (!c.comparada) continue;
        const QString n = QString::fromLatin1(c.nome);
        const QString vazio = c.texto ? QStringLiteral("''") : QStringLiteral("0");
        // Prazo, for example, gives COALESCE(Prazo, 0) = COALESCE(:old_prazo, 0). Without COALESCE
        // a column that was NULL and still is would never match, because NULL = NULL is not true
        // in SQL.
        termos << QStringLiteral("COALESCE(%1, %2) = COALESCE(:old_%3, %2)").arg(n, vazio, n.toLower());
    }
    return termos.join(QStringLiteral(" AND "));
}

// A table name cannot be a bound parameter, so it is placed in the SQL text; it comes only from
// these two constants.
QString tabelaBloqueio(BloqueioCodMov b)
{
    return b == BloqueioCodMov::Cumprir ? s("Rirod_CodMov_GrupoSeg_BloqueiaCumprir") : s("Rirod_CodMov_GrupoSeg_BloqueiaAlterar");
}

// The record set is handed to dono as its owner and is not opened here.
db::RecordSet* listaSomenteLeitura(const db::Database& base, const QString& sql, const char* nome, QObject* dono)
{
    auto* rs = new db::RecordSet(base, sql, dono);
    rs->setObjectName(QString::fromLatin1(nome));
    rs->setReadOnly(true);
    return rs;
}

} // namespace

// Gives the record set its own UPDATE and DELETE. Both find the row by CM_Id and also require the
// compared columns to hold the values first read, so a row changed meanwhile by another user
// matches nothing and is left alone. Codigo is absent from the SET list but still takes part in
// that comparison.
void PreparaRegistroCodMov(db::RecordSet& t)
{
    QStringList sets;
    for (const ColunaCodMov& c : kColunasCodMov) {
        const QString n = QString::fromLatin1(c.nome);
        if (n == kCodigoCodMov) continue; // a code changes only through the code change
        sets << QStringLiteral("%1 = :%2").arg(n, n.toLower());
    }
    t.setUpdateTable(s("Rirod_CodMov"), {s("CM_Id")});
    t.setUpdateSql(QStringLiteral("UPDATE Rirod_CodMov SET ") + sets.join(QStringLiteral(", ")) +
                   QStringLiteral(" WHERE CM_Id = :old_cm_id AND ") + condicaoValoresAntigosCodMov());
    t.setDeleteSql(QStringLiteral("DELETE FROM Rirod_CodMov WHERE CM_Id = :old_cm_id AND ") + condicaoValoresAntigosCodMov());
}

// Rebuilds the query from the filled filters and reopens the record set. The values travel as
// parameters, and the constant 1 = 1 lets each condition simply start with AND.
void PesquisaCodMov(db::RecordSet& t, const FiltroCodMov& f)
{
    QString sql = s("SELECT MV.* FROM Rirod_CodMov MV WHERE 1 = 1 ");
    // Cleared first, so that no value from an earlier search remains for a condition this one does
    // not contain.
    t.clearParams();
    if (!f.codigo.isEmpty()) {
        sql += s(" AND MV.Codigo LIKE :codigo");
        // Matches from the start of the code: "12" finds 12 and 120 but not 312. The description
        // below matches anywhere in the text.
        t.setParam(s("codigo"), f.codigo + QLatin1Char('%'));
    }
    if (!f.descricao.isEmpty()) {
        sql += s(" AND MV.Descricao LIKE :descricao");
        t.setParam(s("descricao"), QLatin1Char('%') + f.descricao + QLatin1Char('%'));
    }
    if (!f.setor.isEmpty()) {
        // Searches either the sectors linked to the code or the sector stored on the code itself.
        // Both forms use :setor, so a single parameter serves.
        sql += f.porVinculoSetor
                   ? s(" AND MV.Codigo IN (SELECT DISTINCT cod_movimentacao FROM Rirod_Mov_Setor WHERE cod_setor LIKE :setor)")
                   : s(" AND MV.CM_Setor LIKE :setor");
        t.setParam(s("setor"), f.setor + QLatin1Char('%'));
    }
    // Vazio accepts both an empty string and NULL. Any tipo other than Vazio and Um adds no
    // condition.
    if (f.tipo == FiltroCodMov::Tipo::Vazio) {
        sql += s(" AND (MV.TIPOMOV = '' OR MV.TIPOMOV IS NULL)");
    } else if (f.tipo == FiltroCodMov::Tipo::Um) {
        sql += s(" AND (MV.TIPOMOV = :tipo)");
        t.setParam(s("tipo"), f.tipoMov);
    }
    if (f.somenteComFormulario) sql += s(" AND MV.formulario_id IS NOT NULL");
    // Indexed by the enum's value, so the entries must keep the order of f.ordem and a new order
    // needs an entry here.
    static const char* const ordens[] = {" ORDER BY MV.Codigo", " ORDER BY MV.Descricao", " ORDER BY MV.CM_Setor"};
    sql += s(ordens[static_cast<int>(f.ordem)]);
    // An edit in progress is discarded, not saved, before the set is closed. A caller that wants
    // to keep it must post it first.
    if (t.isEditing()) t.cancel();
    t.close();
    t.setSql(sql);
    t.open();
}

QString CodigoCodMovAtual(const db::RecordSet& t)
{
    return t.isActive() && !t.isEmpty() ? t.value(kCodigoCodMov).toString() : QString();
}

// A record still being inserted has no id to give yet, so the result is a null QVariant, as for a
// closed or empty set.
QVariant IdCodMovAtual(const db::RecordSet& t)
{
    if (!t.isActive() || t.isEmpty() || t.state() == db::DataSetState::Insert) return {};
    return t.value(s("CM_Id"));
}

// Expects the record set to be on the new record already, since it only assigns values.
void IniciaNovoCodMov(db::RecordSet& t)
{
    t.setValue(s("Status"), s("Ativo"));
    t.setValue(s("aviso_dias_antes"), 3);
    t.setValue(s("DataPrazo"), 0);
    for (const ColunaCodMov& c : kColunasCodMov) {
        const QString n = QString::fromLatin1(c.nome);
        // The number columns start at 0, except those named here. Prazo stays unset, and so do the
        // numeric columns starting with "Prazo_", apart from the two set after the loop. That
        // leaves Prazo_Aceitar_Corresp and Prazo_Cumprir_Corresp without a value.
        if (!c.texto && n != s("aviso_dias_antes") && n != s("DataPrazo") && n != s("Prazo") && !n.startsWith(s("Prazo_")))
            t.setValue(n, 0);
    }
    t.setValue(s("Prazo_Dia_Util"), 0);
    t.setValue(s("Prazo_Dia_Misto"), 0);
}

// Asks the database whether the row still holds the values first read, using the same condition as
// the UPDATE. False means that a compared column has changed or that the row is gone.
bool CodMovInalterado(const db::RecordSet& t)
{
    db::Params p{{QStringLiteral("old_cm_id"), t.fieldByName(QStringLiteral("CM_Id")).oldValue()}};
    for (const ColunaCodMov& c : kColunasCodMov) {
        if (!c.comparada) continue;
        const QString n = QString::fromLatin1(c.nome);
        // The names must match those made by condicaoValoresAntigosCodMov, and the values must be
        // the old ones, not what the user has typed since.
        p.insert(QStringLiteral("old_") + n.toLower(), t.fieldByName(n).oldValue());
    }
    db::Database base = t.database();
    return base.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_CodMov WHERE CM_Id = :old_cm_id AND ") +
                           condicaoValoresAntigosCodMov(),
                       p)
               .toInt() > 0;
}

VinculosCodMov VinculosDoCodMov(db::Database& base, const QString& codigo)
{
    const db::Params p{{s("c"), codigo}};
    VinculosCodMov v;
    v.decisoes = base.scalar(s("SELECT COUNT(*) FROM Rirod_Mov_Decisao WHERE cod_movimentacao = :c"), p).toInt() > 0;
    v.setores = base.scalar(s("SELECT COUNT(*) FROM Rirod_Mov_Setor WHERE cod_movimentacao = :c"), p).toInt() > 0;
    // A code that names itself as its own deadline movement does not count as a link.
    v.prazosAutomaticos = base.scalar(s("SELECT COUNT(*) FROM Rirod_CodMov WHERE MovPrazo = :c AND Codigo <> :c"), p).toInt() > 0;
    return v;
}

// Overwrites the index on every movement with this code, whatever index each had before.
void AtualizaIndiceMovimentacoes(db::Database& base, const QString& codigo, const QString& indice)
{
    base.exec(s("UPDATE Rirod_ProcMov SET Moeda_Correcao = :indice WHERE CodMov = :CodMov"),
              {{s("indice"), indice}, {s("CodMov"), codigo}});
}

// The LEFT JOIN keeps a link whose decision is not in the decisions table, with an empty
// description. The sector list below works the same way. Both need :codigo set to the movement
// code.
db::RecordSet* NovaListaDecisoesCodMov(const db::Database& base, QObject* dono)
{
    return listaSomenteLeitura(base,
                               s("SELECT MD.id_mov_decisao, MD.cod_decisao, D.Descricao FROM Rirod_Mov_Decisao MD "
                                 "LEFT JOIN Rirod_Decisoes D ON D.Codigo = MD.cod_decisao "
                                 "WHERE MD.cod_movimentacao = :codigo ORDER BY MD.cod_decisao"),
                               "qryDecisao", dono);
}

db::RecordSet* NovaListaSetoresCodMov(const db::Database& base, QObject* dono)
{
    return listaSomenteLeitura(base,
                               s("SELECT MS.id_mov_setor, MS.cod_setor, S.Descricao FROM Rirod_Mov_Setor MS "
                                 "LEFT JOIN Rirod_Setor S ON S.Codigo = MS.cod_setor "
                                 "WHERE MS.cod_movimentacao = :codigo ORDER BY MS.cod_setor"),
                               "qrySetor", dono);
}

db::RecordSet* NovaListaCodigosPorDescricao(const db::Database& base, QObject* dono)
{
    return listaSomenteLeitura(base, s("SELECT Codigo, Descricao FROM Rirod_CodMov ORDER BY Descricao"), "qryMovPrazo", dono);
}

db::RecordSet* NovaListaFases(const db::Database& base, QObject* dono)
{
    return listaSomenteLeitura(base, s("SELECT Codigo, Descricao FROM Rirod_FaseP ORDER BY Descricao"), "qryFase", dono);
}

db::RecordSet* NovaListaInstancias(const db::Database& base, QObject* dono)
{
    return listaSomenteLeitura(base, s("SELECT Codigo, Descicao, nivel FROM Rirod_Instancia ORDER BY Descicao"), "qryInstancia",
                               dono);
}

db::RecordSet* NovaListaGruposSeguranca(const db::Database& base, QObject* dono)
{
    return listaSomenteLeitura(base, s("SELECT GS_Id, Nome FROM Rirod_GrupoSeguranca ORDER BY Nome"), "qryGrupos", dono);
}

// Unlike the lists above it is not read-only, and its changes are saved by CMT_Id. The highest
// CMT_Id comes first.
db::RecordSet* NovosTextosCodMov(const db::Database& base, QObject* dono)
{
    auto* rs = new db::RecordSet(base, s("SELECT * FROM Rirod_CodMov_Textos WHERE CM_Id = :cod ORDER BY CMT_Id DESC"), dono);
    rs->setObjectName(s("qryTextos"));
    rs->setUpdateTable(s("Rirod_CodMov_Textos"), {s("CMT_Id")});
    return rs;
}

// Each blocking table has its own key column, so this must be asked with the same value as the
// table it is used on.
QString ChaveBloqueio(BloqueioCodMov b) { return b == BloqueioCodMov::Cumprir ? s("BC_Id") : s("BA_Id"); }

// :IdCodigoMov takes the CM_Id, not the movement code. The inner join leaves out a block whose
// security group does not exist, and B.* brings along the key that ApagaBloqueio needs.
db::RecordSet* NovosBloqueiosCodMov(const db::Database& base, BloqueioCodMov b, QObject* dono)
{
    return listaSomenteLeitura(base,
                               s("SELECT B.*, GS.Nome FROM %1 B JOIN Rirod_GrupoSeguranca GS ON B.GS_Id = GS.GS_Id "
                                 "WHERE B.CM_Id = :IdCodigoMov ORDER BY GS.Nome")
                                   .arg(tabelaBloqueio(b)),
                               "qryBloqueia", dono);
}

// cmId must be that of a saved movement code; IdCodMovAtual gives null while the record is being
// inserted.
void InsereBloqueio(db::Database& base, BloqueioCodMov b, const QVariant& cmId, int gsId)
{
    base.exec(s("INSERT INTO %1 (CM_Id, GS_Id) VALUES (:cm, :gs)").arg(tabelaBloqueio(b)), {{s("cm"), cmId}, {s("gs"), gsId}});
}

// id is the key of the block itself, in the column named by ChaveBloqueio, not the group's or the
// movement's id. With the wrong b it would address a row of the other table.
void ApagaBloqueio(db::Database& base, BloqueioCodMov b, const QVariant& id)
{
    base.exec(s("DELETE FROM %1 WHERE %2 = :id").arg(tabelaBloqueio(b), ChaveBloqueio(b)), {{s("id"), id}});
}

} // namespace lavrix::catalogues
