/*
 * Holds the writes and lookups behind deadline entries: insert, change and delete on
 * Rirod_Agenda_table, history lines, delegation, and the correspondents' prices, addresses and
 * time limits. ServicoPrazos takes maps of column and value, checks the names against the table's
 * column list and builds the statement from them. The writing routines group their statements in a
 * transaction, and the history helper relies on its caller's. The working-time functions at the
 * end compute from their arguments alone and feed the delegation status shown for back-office
 * orders.
 */
#include "agenda/rules/servicosprazo.h"

#include "agenda/data/prazostore.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <stdexcept>

namespace lavrix::agenda {

namespace {

using ::lavrix::text::s;

bool parametro(const char* nome) { return core::datamGer().LeParametroLogico(s(nome)); }

// The same on the writer's own connection when it runs off the program's
// thread (an import worker): the data module's cache belongs to the
// program's connection and thread.
bool parametroNa(db::Database& db, const char* nome)
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) return parametro(nome);
    // The name is matched through fold and the lowest CodParametro wins. Only the text "V" counts
    // as true, so a missing parameter is false.
    return db.scalar(s("SELECT ParametroBool FROM Rirod_Parametros WHERE fold(SiglaParametro) = fold(:n) ORDER BY CodParametro"),
                     {{s("n"), s(nome)}})
               .toString() == QLatin1String("V");
}

// The column as the table spells it, or an exception for a foreign name.
QString colunaValida(const QString& nome)
{
    // Column names cannot be bound and are joined into the SQL, so only names from this list may
    // pass. Returning the table's spelling also merges keys that differ only in case and lets
    // later lookups use the exact name.
    for (const QString& c : ServicoPrazos::colunas())
        if (c.compare(nome, Qt::CaseInsensitive) == 0) return c;
    throw std::invalid_argument("coluna desconhecida em Rirod_agenda_table: " + nome.toStdString());
}

QVariant valorDe(const QVariantMap& valores, const QString& coluna)
{
    for (auto it = valores.begin(); it != valores.end(); ++it)
        if (it.key().compare(coluna, Qt::CaseInsensitive) == 0) return it.value();
    return {};
}

// Tells a column that is absent from one present with a null value, which valorDe alone cannot.
bool contem(const QVariantMap& valores, const QString& coluna)
{
    for (auto it = valores.begin(); it != valores.end(); ++it)
        if (it.key().compare(coluna, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString usuarioSessao() { return core::session().userCode; }

// Writes the history line; no transaction of its own.
void gravaHistorico(db::Database& db, int ident, const QString& texto, const QString& usuario, const QString& statusDesc,
                    const QString& subStatusDesc)
{
    QString linha = texto;
    // The pair is replaced first so that a Windows line break becomes one space instead of two.
    linha.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // A blank text writes no line, so callers may pass an empty one when there is nothing to
    // record.
    if (linha.trimmed().isEmpty()) return;
    db.exec(s("INSERT INTO Rirod_agenda_table_hist (ident_agenda, data, usuario, texto, status_desc, substatus_desc) "
              "VALUES (:i, ") + db.dialect().now() + s(", :u, :t, :st, :ss)"),
            {{s("i"), ident}, {s("u"), usuario.isEmpty() ? usuarioSessao() : usuario}, {s("t"), linha.left(500)},
             {s("st"), statusDesc}, {s("ss"), subStatusDesc}});
}

// The three lookups of a correspondent's service, most specific first.
QStringList condicoesServico(const QString& uf, const QString& comarca)
{
    // The callers try these in order: state and district, state alone, then the general row. A
    // state without a district gives two conditions, and a district without a state only the
    // general one. The markers :uf and :c must match the names the callers bind.
    QStringList condicoes;
    if (!uf.isEmpty() && !comarca.isEmpty()) condicoes << s("CS_UF = :uf AND CS_Comarca = :c");
    if (!uf.isEmpty()) condicoes << s("CS_UF = :uf AND COALESCE(CS_Comarca, '') = ''");
    condicoes << s("COALESCE(CS_UF, '') = '' AND COALESCE(CS_Comarca, '') = ''");
    return condicoes;
}

} // namespace

const QStringList& ServicoPrazos::colunas() { return ColunasPrazo(); }

int ServicoPrazos::insere(const QVariantMap& entrada)
{
    db::Transaction t(m_db);
    QVariantMap valores;
    for (auto it = entrada.begin(); it != entrada.end(); ++it) valores.insert(colunaValida(it.key()), it.value());
    const QString pasta = valores.value(s("Pasta")).toString();
    // Fills the folder's key from its code when the caller gave none. An unknown folder leaves it
    // out and does not stop the insert.
    if (valores.value(s("id_pasta")).isNull() && !pasta.isEmpty()) {
        const QVariant id = m_db.scalar(s("SELECT id_pasta FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{s("p"), pasta}});
        if (!id.isNull()) valores.insert(s("id_pasta"), id);
    }
    // Overrides whatever the caller passed for this column.
    if (parametroNa(m_db, "CheckConfCumprimento")) valores.insert(s("Prazo_Interm"), 1);
    QStringList nomes, marcas;
    db::Params p;
    int n = 0;
    for (auto it = valores.begin(); it != valores.end(); ++it) {
        if (it.value().isNull()) continue; // the column's default applies
        const QString marca = s("v%1").arg(++n);
        nomes << it.key();
        marcas << QLatin1Char(':') + marca;
        p.insert(marca, it.value());
    }
    // With every value null there is no column to list, so the row is created from defaults alone.
    // RETURNING gives the number of this very row, whatever other users insert meanwhile.
    const QString sql = nomes.isEmpty()
                            ? s("INSERT INTO Rirod_Agenda_table DEFAULT VALUES RETURNING Ident")
                            : s("INSERT INTO Rirod_Agenda_table (%1) VALUES (%2) RETURNING Ident").arg(nomes.join(s(", ")), marcas.join(s(", ")));
    const int ident = m_db.scalar(sql, p).toInt();
    t.commit();
    return ident;
}

// Returns false only when the entry does not exist. Unlike insere, a null in the map is written as
// NULL and clears the column.
bool ServicoPrazos::altera(int ident, const QVariantMap& entrada)
{
    db::Transaction t(m_db);
    // The old deadlines have to be read before the update, as they decide whether the entry counts
    // as rescheduled.
    db::Query antes = m_db.query(s("SELECT Data_Prazo, prazo_fatal FROM Rirod_Agenda_table WHERE Ident = :i"), {{s("i"), ident}});
    antes.exec();
    if (!antes.next()) return false;
    QVariantMap valores;
    for (auto it = entrada.begin(); it != entrada.end(); ++it) valores.insert(colunaValida(it.key()), it.value());
    // A column the caller did not send is no change. NULL is compared as an invalid date, so NULL
    // to NULL is equal while setting or clearing a date counts as a change.
    const auto mudou = [&](const char* coluna) {
        if (!contem(valores, s(coluna))) return false;
        const QDateTime novo = valorDe(valores, s(coluna)).toDateTime();
        const QDateTime velho = antes.isNull(s(coluna)) ? QDateTime() : antes.dateTime(s(coluna));
        return novo != velho;
    };
    // Must come before the SET list is built, so that the mark goes out in the same UPDATE.
    if (mudou("Data_Prazo") || mudou("prazo_fatal")) valores.insert(s("prazo_remarcado"), 1);
    // An existing entry with nothing to change still succeeds; an UPDATE with an empty SET list
    // would not be valid SQL.
    if (valores.isEmpty()) {
        t.commit();
        return true;
    }
    QStringList sets;
    db::Params p{{s("ident"), ident}};
    int n = 0;
    for (auto it = valores.begin(); it != valores.end(); ++it) {
        const QString marca = s("v%1").arg(++n);
        sets << it.key() + s(" = :") + marca;
        p.insert(marca, it.value());
    }
    m_db.exec(s("UPDATE Rirod_Agenda_table SET %1 WHERE Ident = :ident").arg(sets.join(s(", "))), p);
    t.commit();
    return true;
}

bool ServicoPrazos::apaga(int ident)
{
    db::Transaction t(m_db);
    m_db.exec(s("DELETE FROM Rirod_Copia_prazo WHERE Ident_Agenda = :i"), {{s("i"), ident}});
    // Only this count decides the result: deleted copies alone do not make it true.
    const int n = m_db.exec(s("DELETE FROM Rirod_Agenda_table WHERE Ident = :i"), {{s("i"), ident}});
    t.commit();
    return n > 0;
}

void SP_Atualizar_Observacao_prazo(db::Database& db, int movimento, int ident, const QString& texto, int flag,
                                   const QString& usuario, const QString& statusDesc, const QString& subStatusDesc,
                                   const QString& justificativa)
{
    Q_UNUSED(movimento);
    Q_UNUSED(flag);
    db::Transaction t(db);
    const QString quem = usuario.isEmpty() ? usuarioSessao() : usuario;
    gravaHistorico(db, ident, texto, quem, statusDesc, subStatusDesc);
    // Independent of the history line: a blank texto writes no history, yet the justification
    // still reaches the entry when the parameter is on.
    if (!justificativa.isEmpty() && parametro("IncluiJustificativaEmObsPrazo")) {
        const QDateTime agora = db.scalar(s("SELECT ") + db.dialect().now()).toDateTime();
        const QString linha = s("-- em ") + agora.toString(s("dd/MM/yyyy hh:mm:ss")) + s(" por ") + quem + s(" -> ") + justificativa;
        // The first justification becomes the whole Obs, and later ones are added below it, so
        // earlier text is kept.
        db.exec(s("UPDATE Rirod_Agenda_table SET Obs = CASE WHEN Obs IS NULL OR Obs = '' THEN :l ELSE Obs || :nl || :l END, "
                  "DtAlteracaoReg_MTA = ") + db.dialect().now() + s(" WHERE Ident = :i"),
                {{s("l"), linha}, {s("nl"), s("\r\n")}, {s("i"), ident}});
    }
    t.commit();
}

void sp_atualizar_obs_delegacao_prazo(db::Database& db, int ident, const QString& texto, const QString& advogado, bool lido,
                                      const QString& novoDono, const QString& usuario)
{
    db::Transaction t(db);
    gravaHistorico(db, ident, texto.left(1000), usuario, {}, {});
    // SubStatus 30 together with the new Data_delegacao starts the acceptance period that
    // CalculaSituacaoDelegacao measures.
    QString sql = s("UPDATE Rirod_Agenda_table SET Advogado = :a, prazo_lido = :l, Data_delegacao = ") + db.dialect().now() +
                  s(", SubStatus = 30");
    db::Params p{{s("a"), advogado}, {s("l"), lido ? 1 : 0}, {s("i"), ident}};
    // Without a new owner the present Advogado_or stays.
    if (!novoDono.isEmpty()) {
        sql += s(", Advogado_or = :o");
        p.insert(s("o"), novoDono);
    }
    db.exec(sql + s(" WHERE Ident = :i"), p);
    t.commit();
}

int PermiteConfirmarPrazo(db::Database& db, const QString& usuario, int ident, int status)
{
    // Returns 1 to allow and 0 to refuse. The history is consulted only for a change to status 2
    // with the blocking parameter on.
    if (status != 2 || !parametro("BloquearConfirmacaoPrazo")) return 1;
    // Finds who wrote the latest history line containing one of these phrases, with the higher id
    // deciding between equal times. That user may not confirm the same entry; with no such line
    // anyone may. Rewording these texts where they are written would silently disable the rule.
    const QVariant autor = db.scalar(
        s("SELECT usuario FROM Rirod_agenda_table_hist WHERE ident_agenda = :i AND (texto LIKE '%Prazo Cumprido por%' "
          "OR texto LIKE '%Cumprir e inserir movimentação%' OR texto LIKE '%Dispensado%' OR texto LIKE '%Enviado para revisão%' "
          "OR texto LIKE '%Cumprir%') ORDER BY data DESC, id DESC LIMIT 1"),
        {{s("i"), ident}});
    return !autor.isNull() && autor.toString().trimmed() == usuario.trimmed() ? 0 : 1;
}

Currency RetornaValorServico(db::Database& db, const QString& correspondente, const QString& tipoServico, const QString& uf,
                             const QString& comarca)
{
    if (tipoServico.trimmed().isEmpty()) return Currency();
    const db::Params p{{s("a"), correspondente}, {s("t"), tipoServico}, {s("uf"), uf}, {s("c"), comarca}};
    for (const QString& c : condicoesServico(uf, comarca)) {
        db::Query q = db.query(s("SELECT CS_Valor FROM Rirod_Corresp_Servico WHERE CS_Advogado = :a AND CS_TipoServico = :t AND ") +
                                   c + s(" ORDER BY CS_Id LIMIT 1"),
                               p);
        q.exec();
        // The first matching row ends the search even when its value is NULL, which counts as the
        // default Currency; a wider row is not tried.
        if (q.next()) return q.isNull(s("CS_Valor")) ? Currency() : q.money(s("CS_Valor"));
    }
    return Currency();
}

QString RetornaEmailServico(db::Database& db, const QString& correspondente, const QString& tipoServico, const QString& uf,
                            const QString& comarca)
{
    if (tipoServico.trimmed().isEmpty()) return {};
    const db::Params p{{s("a"), correspondente}, {s("t"), tipoServico}, {s("uf"), uf}, {s("c"), comarca}};
    for (const QString& c : condicoesServico(uf, comarca)) {
        const QString email = db.scalar(s("SELECT CS_Email FROM Rirod_Corresp_Servico WHERE CS_Advogado = :a AND CS_TipoServico = :t AND ") +
                                            c + s(" ORDER BY CS_Id LIMIT 1"),
                                        p)
                                  .toString();
        // Unlike the price, an empty address here moves the search on to the next, wider
        // condition.
        if (!email.isEmpty()) return email;
    }
    // The last resort is the correspondent's own address, which may itself be empty.
    return db.scalar(s("SELECT E_mail FROM Rirod_Advogado WHERE Codigo = :a"), {{s("a"), correspondente}}).toString();
}

int PrazoAceiteCorresp(db::Database& db, const QString& codMov)
{
    const QVariant v = db.scalar(s("SELECT Prazo_Aceitar_Corresp FROM Rirod_CodMov WHERE Codigo = :c"), {{s("c"), codMov}});
    // The default covers both an unknown code and a NULL; a stored 0 stays 0.
    return v.isNull() ? 4 : v.toInt();
}

int PrazoCumprimentoCorresp(db::Database& db, const QString& codMov)
{
    const QVariant v = db.scalar(s("SELECT Prazo_Cumprir_Corresp FROM Rirod_CodMov WHERE Codigo = :c"), {{s("c"), codMov}});
    // Here an absent limit means 1 day, whereas RegrasOS reads the same column's NULL as 0 when it
    // sets the due date.
    return v.isNull() ? 1 : v.toInt();
}

// Counts whole hours in a working day from 8 to 18, ignoring minutes. From Monday 15:30 to Tuesday
// 10:00 it adds 18 - 15 = 3 for Monday and 10 - 8 = 2 for Tuesday, giving 5. An invalid date gives
// 0.
int DiffHorasUteis(const QDateTime& inicio, const QDateTime& fim, const core::Feriados& feriados)
{
    if (!inicio.isValid() || !fim.isValid()) return 0;
    const auto hora = [](const QDateTime& d) { return std::clamp(d.time().hour(), 8, 18); };
    QDateTime atual = inicio;
    // A start on a day off counts from 8:00 of the next working day.
    if (!core::DiaUtil(atual.date(), feriados))
        atual = QDateTime(core::ProximoDiaUtil(atual.date().addDays(1), feriados), QTime(8, 0));
    int horas = 0;
    while (atual.date() < fim.date()) {
        if (core::DiaUtil(atual.date(), feriados)) horas += 18 - hora(atual);
        // Every day after the first starts at 8:00, so a full working day in between adds 10.
        atual = QDateTime(atual.date().addDays(1), QTime(8, 0));
    }
    if (atual.date() == fim.date()) {
        const int ultimo = std::min(fim.time().hour(), 18) - hora(atual);
        // An end before 8:00, or before the start's hour, gives a negative part that must not
        // reduce the total.
        if (ultimo > 0) horas += ultimo;
    }
    // With the start after the end nothing was added above, so the result is -1.
    if (inicio > fim) horas -= 1;
    return horas;
}

int DiffDiasUteis(const QDateTime& inicio, const QDateTime& fim, const core::Feriados& feriados)
{
    if (!inicio.isValid() || !fim.isValid()) return 0;
    int dias = 0;
    // The first day is left out and the last is included: Friday to Monday is 1, and the same day
    // is 0. The time of day plays no part.
    for (QDate d = inicio.date().addDays(1); d <= fim.date(); d = d.addDays(1))
        if (core::DiaUtil(d, feriados)) ++dias;
    return dias;
}

SituacaoDelegacao CalculaSituacaoDelegacao(bool modoBackOffice, const OrdemDelegada& o, const QDateTime& agora,
                                           const core::Feriados& feriados)
{
    SituacaoDelegacao out;
    // Outside back-office mode, or for an order that is not the back office's, all the texts stay
    // empty.
    if (!modoBackOffice || !o.backOffice) return out;
    if (o.subStatus == 30 && o.dataDelegacao.isValid()) {
        const int horas = DiffHorasUteis(o.dataDelegacao, agora, feriados);
        out.horasUltDeleg = QString::number(horas);
        // Reaching the acceptance limit is already late: with a limit of 4, 4 hours give
        // "Atrasado" and 3 "Em Tempo".
        out.sitPrazoDeleg = horas >= o.prazoAceitar ? s("Atrasado") : s("Em Tempo");
    }
    if ((o.subStatus == 50 || o.subStatus == 80) && o.dataCorrespondente.isValid()) {
        const int dias = DiffDiasUteis(o.dataCorrespondente, agora, feriados);
        out.diasUltDeleg = QString::number(dias);
        // Here the limit itself is still in time: with 1 day allowed, 1 gives "Em Tempo" and 2
        // "Atrasado".
        out.sitPrazoCumprir = dias > o.prazoCumprir ? s("Atrasado") : s("Em Tempo");
    }
    return out;
}

} // namespace lavrix::agenda
