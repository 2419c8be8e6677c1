/*
 * Works out the due date and warning days of a service order, writes the order with its history,
 * and finds the e-mail address for an entry's task. GeraOS is the centre: it reads the folder,
 * takes the dates from RegrasOS or from the request, prices the service, and inserts the order
 * first because the history and audit rows need its number. The caller passes in the current time,
 * and the same value goes to the order and both history rows.
 */
#include "agenda/rules/regrasos.h"

#include "platform/db/query.h"

namespace lavrix::agenda {

QDateTime PrazoCorrespondente(int dias, const QDateTime& agora, const core::Feriados& feriados)
{
    // Zero and negative counts return the moment untouched, so the result may then fall on a
    // weekend or holiday. Otherwise only the date moves and the time of day is kept.
    if (dias <= 0) return agora;
    const QDate dia = core::ProximoDiaUtil(core::AvancaDiasUteis(dias, agora.date(), feriados), feriados);
    return QDateTime(dia, agora.time());
}

RegrasOrdem RegrasOS(db::Database& db, const QString& codMov, const QDateTime& agora)
{
    RegrasOrdem r;
    // Set before the query so that an unknown code still returns usable rules: 5 warning days and
    // a due date of now.
    r.prazoCorrespondente = agora;
    db::Query q = db.query(QStringLiteral("SELECT aviso_dias_antes, Prazo_Cumprir_Corresp FROM Rirod_CodMov WHERE Codigo = :c"),
                           {{QStringLiteral("c"), codMov}});
    q.exec();
    if (!q.next()) return r;
    // NULL reads as 0 here, so a missing, zero or negative value keeps the default of 5. A NULL
    // Prazo_Cumprir_Corresp likewise becomes 0 days and leaves the due date at agora.
    if (q.value(0).toInt() > 0) r.avisoDias = q.value(0).toInt();
    r.prazoCorrespondente = PrazoCorrespondente(q.value(1).toInt(), agora, core::Feriados::carrega(db));
    return r;
}

} // namespace lavrix::agenda

#include "agenda/rules/servicosprazo.h"
#include "core/audit/audit.h"
#include "platform/text/texthelpers.h"

#include <QLocale>

namespace lavrix::agenda {

namespace {
using ::lavrix::text::s;
} // namespace

// Returns the message to show, or nullopt when the text is acceptable. " 7 ", "0" and "10" pass;
// "11", "-1" and "5.5" get the range message, a blank text its own.
std::optional<QString> VerificaPrioridadeOS(const QString& prioridade)
{
    if (prioridade.trimmed().isEmpty()) return s("Prioridade não foi preenchida, favor preenche-la.");
    bool ok = false;
    const int v = prioridade.trimmed().toInt(&ok);
    if (!ok || v < 0 || v > 10) return s("Prioridade incorreta, a mesma deve estar entre 0 e 10.");
    return std::nullopt;
}

int GeraOS(db::Database& db, const PedidoOS& o, const QString& login, const QDateTime& agora)
{
    db::Transaction t(db);
    // These stay empty when the folder is not found, and the order is still created. An empty
    // state and district then limit the price search to the correspondent's general row.
    QString uf, comarca, unidade, setor;
    {
        db::Query q = db.query(s("SELECT UF, Comarca, Unidade, Setor FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{s("p"), o.pasta}});
        q.exec();
        if (q.next()) {
            uf = q.value(0).toString();
            comarca = q.value(1).toString();
            unidade = q.value(2).toString();
            setor = q.value(3).toString();
        }
    }
    RegrasOrdem regras;
    if (!o.temInicio) regras = RegrasOS(db, o.codMov, agora);
    // A typed start wins, an invalid one falls back to now, and without one the rule of the
    // service type decides. The result becomes both the deadline and the fatal deadline.
    const QDateTime prazo = o.temInicio ? (o.inicio.isValid() ? o.inicio : agora) : regras.prazoCorrespondente;
    // A price is looked up only for an order sent straight to a correspondent; otherwise the
    // default Currency is stored.
    const Currency preco = o.somenteCorrespondentes && !o.backOffice
                               ? RetornaValorServico(db, o.correspondente, o.codMov, uf, comarca)
                               : Currency();
    // Empty texts become null values, which ServicoPrazos::insere leaves out of the statement so
    // that the column default applies.
    const auto valor = [](const QString& v) { return v.isEmpty() ? QVariant() : QVariant(v); };
    // Ag_EOS 1 marks the row as a service order, which EmailTarefaPrazo tests later. SubStatus
    // starts at 10 for the back office and at 30 when the order goes directly to the
    // correspondent.
    QVariantMap v{{s("Pasta"), o.pasta},
                  {s("Mov"), o.mov},
                  {s("Data"), agora},
                  {s("Data_Prazo"), prazo},
                  {s("prazo_fatal"), prazo},
                  {s("CodMov"), o.codMov},
                  {s("Obs"), valor(o.obs)},
                  {s("Advogado_or"), o.dono},
                  {s("Aviso_dias"), o.temInicio ? o.avisoDias : regras.avisoDias},
                  {s("Unidade"), valor(unidade)},
                  {s("AG_Setor"), valor(setor)},
                  {s("AG_tipo"), 0},
                  {s("Ag_Prioridade"), o.prioridade},
                  {s("Ag_StatusExecucao"), s("Criado")},
                  {s("Ag_EOS"), 1},
                  {s("Prazo_Interm"), 1},
                  {s("valor_agenda"), preco.toVariant()},
                  {s("BackOffice"), o.backOffice ? 1 : 0},
                  {s("SubStatus"), o.backOffice ? 10 : 30},
                  {s("Data_criacao"), agora},
                  {s("Status"), 0}};
    // A back-office order starts with no Advogado, only the requester;
    // sp_atualizar_obs_delegacao_prazo fills Advogado when it delegates an entry.
    if (o.backOffice)
        v.insert(s("Advogado_sol"), o.solicitante);
    else
        v.insert(s("Advogado"), o.correspondente);
    // The number is the identity of this insert, never the owner's highest
    // number (the back-office owner is shared by many users).
    const int ident = ServicoPrazos(db).insere(v);

    // Here a null is written as NULL, because the statement below names its columns in full.
    const auto texto = [](const QString& x) { return x.isEmpty() ? QVariant() : QVariant(x); };
    db.exec(s("INSERT INTO Rirod_Correspondente_Hist (ident_agenda, data_operacao, usuario, codigo_adv_solicitante, "
              "codigo_adv_origem, codigo_adv_correspondente, status, SubStatus, descricao) "
              "VALUES (:i, :d, :u, :sol, :ori, :cor, 0, :ss, :txt)"),
            {{s("i"), ident},
             {s("d"), agora},
             {s("u"), login.left(20)},
             {s("sol"), o.backOffice ? texto(o.solicitante) : QVariant()},
             {s("ori"), texto(o.dono)},
             {s("cor"), o.backOffice ? QVariant() : texto(o.correspondente)},
             {s("ss"), o.backOffice ? 10 : 30},
             {s("txt"), o.backOffice ? s("Diligência criada, enviada para BackOffice, solicitante: ") + o.nomeSolicitante
                                     : s("Providência criada em ") +
                                           QLocale().toString(agora, QLocale::ShortFormat) + s(" por: ") + login}});
    core::GravaSegNaConexao(db, login, s("OS"), s("Gravar"), QString::number(ident), QString(), o.pasta, Currency());
    // Written even when the order has no text, unlike the shared history routine, which skips
    // blank lines. texto holds the first 500 characters and observacao the whole.
    db.exec(s("INSERT INTO Rirod_agenda_table_hist (ident_agenda, data, usuario, texto, observacao, status_desc, substatus_desc) "
              "VALUES (:i, :d, :u, :t, :o, 'Ativo', 'Aberto')"),
            {{s("i"), ident}, {s("d"), agora}, {s("u"), login}, {s("t"), o.obs.left(500)}, {s("o"), texto(o.obs)}});
    t.commit();
    return ident;
}

} // namespace lavrix::agenda

namespace lavrix::agenda {

EmailTarefa EmailTarefaPrazo(db::Database& db, int ident)
{
    EmailTarefa r;
    // The LEFT JOINs keep the entry's row when its folder or lawyer is missing. No row therefore
    // means that the entry does not exist, and both fields come back empty.
    db::Query q = db.query(s("SELECT a.Ag_EOS, a.Advogado, a.CodMov, p.UF, p.Comarca, d.Codigo, d.E_mail FROM Rirod_Agenda_table a "
                             "LEFT JOIN Rirod_Pastas p ON p.Codigo_Comp = a.Pasta "
                             "LEFT JOIN Rirod_Advogado d ON d.Codigo = a.Advogado WHERE a.Ident = :i"),
                           {{s("i"), ident}});
    q.exec();
    if (!q.next()) return r;
    // For a service order the lawyer column holds the correspondent. RetornaEmailServico itself
    // falls back to the general address in the lawyer table.
    if (q.value(0).toInt() == 1) {
        r.email = RetornaEmailServico(db, q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                                      q.value(4).toString());
    } else if (q.value(5).isNull()) {
        r.aviso = s("Advogado não localizado. Não será possível gerar e-mail.");
        return r;
    } else {
        r.email = q.value(6).toString();
    }
    // Trimmed before the test so that an address of blanks counts as missing.
    r.email = r.email.trimmed();
    if (r.email.isEmpty())
        r.aviso = s("O campo de e-mail do Advogado não está preenchido.") + QLatin1Char('\r') +
                  s("Portanto, não será possível gerar o e-mail.");
    return r;
}

} // namespace lavrix::agenda
