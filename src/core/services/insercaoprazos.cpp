/*
 * Stores one new deadline and returns its Ident, through the installed agenda service when there
 * is one and otherwise with its own SQL. In the second case the deadline row goes in first,
 * because the optional history row refers to its Ident.
 */
#include "core/services/insercaoprazos.h"

#include "core/serviceregistry.h"

namespace lavrix::core {

namespace {

// Text that is empty or only blanks becomes a typed null; other text is bound untrimmed, so " ab "
// keeps its spaces.
QVariant ouNulo(const QString& v)
{
    return v.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(v);
}

} // namespace

int insereNovoPrazo(db::Database& db, const NovoPrazo& p)
{
    // An installed service takes over completely: nothing below runs, so the history line is then
    // up to it.
    if (auto* agenda = service<InsercaoPrazos>()) return agenda->InserePrazo(db, p);
    db::Transaction t(db);
    // Pasta and CodMov bypass ouNulo, so an empty one is not turned into null here.
    const int ident =
        db.scalar(QStringLiteral("INSERT INTO Rirod_Agenda_table (Pasta, id_pasta, Advogado, Advogado_or, Data, Data_Prazo, "
                                 "prazo_fatal, Mov, CodMov, Status, Aviso_dias, Unidade, Ag_StatusExecucao, Obs, WF_Id, P_Cliente) "
                                 "VALUES (:p, :id, :a, :aor, :d, :dp, :pf, :mov, :cm, 0, :av, :un, 'Criado', :obs, :wf, :cli) "
                                 "RETURNING Ident"),
                  {{QStringLiteral("p"), p.pasta},
                   {QStringLiteral("id"), p.idPasta},
                   {QStringLiteral("a"), ouNulo(p.advogado)},
                   {QStringLiteral("aor"), ouNulo(p.advogadoOr)},
                   {QStringLiteral("d"), p.data},
                   {QStringLiteral("dp"), p.dataPrazo},
                   {QStringLiteral("pf"), p.prazoFatal.isValid() ? QVariant(p.prazoFatal) : QVariant(QMetaType(QMetaType::QDateTime))},
                   {QStringLiteral("mov"), p.mov.isValid() ? p.mov : QVariant(QMetaType(QMetaType::Int))},
                   {QStringLiteral("cm"), p.codMov},
                   {QStringLiteral("av"), p.avisoDias},
                   {QStringLiteral("un"), ouNulo(p.unidade)},
                   {QStringLiteral("obs"), ouNulo(p.obs)},
                   {QStringLiteral("wf"), p.wfId.isValid() && !p.wfId.isNull() ? p.wfId : QVariant(QMetaType(QMetaType::Int))},
                   {QStringLiteral("cli"), ouNulo(p.cliente)}})
            .toInt();
    // A 620-character text is cut to its first 500; one of blanks only still adds a row.
    if (!p.historico.isEmpty())
        db.exec(QStringLiteral("INSERT INTO Rirod_agenda_table_hist (ident_agenda, usuario, texto) VALUES (:i, :u, :t)"),
                {{QStringLiteral("i"), ident}, {QStringLiteral("u"), p.advogadoOr}, {QStringLiteral("t"), p.historico.left(500)}});
    t.commit();
    return ident;
}

} // namespace lavrix::core
