/*
 * Reads and writes client contract instruments, their cost sectors, the instrument kinds and the
 * statuses with their people, turning rows into the header's records and back through SQL on the
 * db::Database passed in. For instruments, the column list, valores and le form one mapping:
 * insert and update build their SQL from the list and bind valores, while the queries rebuild
 * records through le. Search and listing share condicoes, which grows the SQL text and the
 * parameter map side by side. Caller values travel as bound parameters; only constant fragments
 * and generated placeholder names are spliced into the text. Nothing is kept between calls, and
 * deletes or replacements that span several statements run in a transaction.
 */
#include "contracts/data/contratocliente.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

namespace lavrix::contracts::dados {

using ::lavrix::text::s;

namespace contratocliente_sql {

// An empty string is stored as a NULL that still carries its type, so an empty field and a missing
// one end up the same in the table.
QVariant nuloSeVazio(const QString& v) { return v.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(v); }
// Meant for fields where 0 stands for "none", such as the kind of an instrument. It must not be
// used where 0 is a real value; opcionalInt serves those.
QVariant nuloSeZero(int v) { return v == 0 ? QVariant(QMetaType(QMetaType::Int)) : QVariant(v); }
// Keeps 0 apart from "not set": meioDevolucao 0 means e-mail and is written as 0, while an empty
// optional is written as NULL.
QVariant opcionalInt(const std::optional<int>& v) { return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::Int)); }
QVariant momento(const QDateTime& d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDateTime)); }
// The null test comes before the read so that a stored 0 comes back as 0 and NULL as nullopt,
// mirroring opcionalInt.
std::optional<int> leOpcional(const db::Query& q, const char* c)
{
    return q.isNull(s(c)) ? std::nullopt : std::optional<int>(q.toInt(s(c)));
}

// The insert and the update split this text on exactly ", ", so each literal but the last must end
// with that separator. Every name, once lower-cased, is also a placeholder and needs a matching
// key in valores: TIPODEDEMANDA becomes :tipodedemanda. A new column therefore has to be added
// here, in valores and in le. Posic_atual and Menssagem_atual are absent because only the update
// writes them.
const char* const colunas =
    "cliente, outra_parte, dt_entrada, solicitante, instrumento, dias_previsao, dt_previsao, responsavel, urgente, "
    "advogado, dt_cadastro, status, dt_devolucao, obs, path_documento, historico, meio_devolucao, coordenador, "
    "TIPODEDEMANDA, AREARESPONSAVEL, RESPONSAVELFINANCEIRO, Conta, Codigo_Comp, Fornecedor, TipoContrato, "
    "NumeroContratoFisico, DescObjeto, TipoCusto, ValorCusto, MoedaReajuste, PeriodicidadeReajuste, TipoRecisao, "
    "DescRecisao, DescPenalidade, TipoGarantia, Porcentagem, Vigencia, ObsAcao, AvisoDias";

// The keys are the lower-cased names of colunas, and the two must stay in step. The key ident is
// left out because the insert receives it from the database and the update adds it by itself.
// Client, responsible and status are passed as they are, so an empty text or a 0 there is not
// turned into NULL.
db::Params valores(const InstrumentoCliente& r)
{
    return {{s("cliente"), r.cliente},
            {s("outra_parte"), nuloSeVazio(r.outraParte)},
            {s("dt_entrada"), momento(r.dtEntrada)},
            {s("solicitante"), nuloSeVazio(r.solicitante)},
            {s("instrumento"), nuloSeZero(r.instrumento)},
            {s("dias_previsao"), opcionalInt(r.diasPrevisao)},
            {s("dt_previsao"), momento(r.dtPrevisao)},
            {s("responsavel"), r.responsavel},
            {s("urgente"), r.urgente ? 1 : 0},
            {s("advogado"), nuloSeVazio(r.advogado)},
            {s("dt_cadastro"), momento(r.dtCadastro)},
            {s("status"), r.status},
            {s("dt_devolucao"), momento(r.dtDevolucao)},
            {s("obs"), nuloSeVazio(r.obs)},
            {s("path_documento"), nuloSeVazio(r.pathDocumento)},
            {s("historico"), nuloSeVazio(r.historico)},
            {s("meio_devolucao"), opcionalInt(r.meioDevolucao)},
            {s("coordenador"), nuloSeVazio(r.coordenador)},
            {s("tipodedemanda"), nuloSeVazio(r.tipoDemanda)},
            {s("arearesponsavel"), nuloSeVazio(r.areaResponsavel)},
            {s("responsavelfinanceiro"), nuloSeVazio(r.responsavelFinanceiro)},
            {s("conta"), nuloSeVazio(r.conta)},
            {s("codigo_comp"), nuloSeVazio(r.codigoComp)},
            {s("fornecedor"), nuloSeVazio(r.fornecedor)},
            {s("tipocontrato"), opcionalInt(r.tipoContrato)},
            {s("numerocontratofisico"), nuloSeVazio(r.numeroContratoFisico)},
            {s("descobjeto"), nuloSeVazio(r.descObjeto)},
            {s("tipocusto"), opcionalInt(r.tipoCusto)},
            {s("valorcusto"), r.valorCusto ? QVariant::fromValue(*r.valorCusto) : QVariant()},
            {s("moedareajuste"), nuloSeVazio(r.moedaReajuste)},
            {s("periodicidadereajuste"), momento(r.periodicidadeReajuste)},
            {s("tiporecisao"), nuloSeVazio(r.tipoRecisao)},
            {s("descrecisao"), nuloSeVazio(r.descRecisao)},
            {s("descpenalidade"), nuloSeVazio(r.descPenalidade)},
            {s("tipogarantia"), nuloSeVazio(r.tipoGarantia)},
            {s("porcentagem"), nuloSeVazio(r.porcentagem)},
            {s("vigencia"), nuloSeVazio(r.vigencia)},
            {s("obsacao"), nuloSeVazio(r.obsAcao)},
            {s("avisodias"), opcionalInt(r.avisoDias)}};
}

// Reads columns by name from the current row, so q must already stand on a row and its SELECT must
// bring the whole instrument table; the callers use * or C.* for that. Extra joined columns do no
// harm as long as their aliases differ from the names read here.
InstrumentoCliente le(const db::Query& q)
{
    InstrumentoCliente r;
    r.ident = q.toInt(s("ident"));
    r.cliente = q.text(s("cliente"));
    r.outraParte = q.text(s("outra_parte"));
    r.dtEntrada = q.dateTime(s("dt_entrada"));
    r.solicitante = q.text(s("solicitante"));
    r.instrumento = q.toInt(s("instrumento"));
    r.diasPrevisao = leOpcional(q, "dias_previsao");
    r.dtPrevisao = q.dateTime(s("dt_previsao"));
    r.responsavel = q.text(s("responsavel"));
    // valores writes this flag as 1 or 0, and the search for urgent instruments relies on it by
    // comparing the column with 1.
    r.urgente = q.toInt(s("urgente")) != 0;
    r.advogado = q.text(s("advogado"));
    r.dtCadastro = q.dateTime(s("dt_cadastro"));
    r.status = q.toInt(s("status"));
    r.dtDevolucao = q.dateTime(s("dt_devolucao"));
    r.obs = q.text(s("obs"));
    r.pathDocumento = q.text(s("path_documento"));
    r.historico = q.text(s("historico"));
    r.meioDevolucao = leOpcional(q, "meio_devolucao");
    r.coordenador = q.text(s("coordenador"));
    r.tipoDemanda = q.text(s("TIPODEDEMANDA"));
    r.areaResponsavel = q.text(s("AREARESPONSAVEL"));
    r.responsavelFinanceiro = q.text(s("RESPONSAVELFINANCEIRO"));
    // Position and message are read here although valores omits them; atualizaInstrumentoCliente
    // adds them back, so a record that is loaded, changed and updated keeps both.
    r.posicAtual = leOpcional(q, "Posic_atual");
    r.menssagemAtual = q.text(s("Menssagem_atual"));
    r.conta = q.text(s("Conta"));
    r.codigoComp = q.text(s("Codigo_Comp"));
    r.fornecedor = q.text(s("Fornecedor"));
    r.tipoContrato = leOpcional(q, "TipoContrato");
    r.numeroContratoFisico = q.text(s("NumeroContratoFisico"));
    r.descObjeto = q.text(s("DescObjeto"));
    r.tipoCusto = leOpcional(q, "TipoCusto");
    // The optional stays empty on NULL, which keeps an instrument without a cost apart from one
    // whose cost is zero.
    if (!q.isNull(s("ValorCusto"))) r.valorCusto = q.money(s("ValorCusto"));
    r.moedaReajuste = q.text(s("MoedaReajuste"));
    r.periodicidadeReajuste = q.dateTime(s("PeriodicidadeReajuste"));
    r.tipoRecisao = q.text(s("TipoRecisao"));
    r.descRecisao = q.text(s("DescRecisao"));
    r.descPenalidade = q.text(s("DescPenalidade"));
    r.tipoGarantia = q.text(s("TipoGarantia"));
    r.porcentagem = q.text(s("Porcentagem"));
    r.vigencia = q.text(s("Vigencia"));
    r.obsAcao = q.text(s("ObsAcao"));
    r.avisoDias = leOpcional(q, "AvisoDias");
    return r;
}

// Instrumento_Ext is not a column of the status table but the alias of the joined kind's
// description, so a query read through this function has to include that join.
StatusContratoCliente leStatus(const db::Query& q)
{
    StatusContratoCliente r;
    r.id = q.toInt(s("ID_F"));
    r.descricao = q.text(s("Descricao"));
    r.vaiPara = q.toInt(s("VaiPara"));
    r.mostra = q.text(s("Mostra"));
    r.menssagem = q.text(s("Menssagem"));
    r.finaliza = leOpcional(q, "Finaliza");
    r.prazo = q.toInt(s("Prazo"));
    r.mostraInfoAd = q.toInt(s("MostraInfoAd")) != 0;
    r.instrumento = q.toInt(s("Instrumento"));
    r.instrumentoDescricao = q.text(s("Instrumento_Ext"));
    return r;
}

// "AND fold(column) LIKE fold(:p) ESCAPE": the text taken literally.
void contem(QString& sql, db::Params& p, const char* coluna, const QString& texto)
{
    // A text of blanks alone counts as no filter; without this test it would become the pattern
    // "%%" and drop the rows whose column is NULL.
    if (texto.trimmed().isEmpty()) return;
    // The number comes from the parameters already bound, and every call adds one, so names cannot
    // repeat within a query. With ident and client both filled in, ident is bound as v0 and the
    // client text as t1.
    const QString nome = s("t%1").arg(p.size());
    sql += s(" AND fold(%1) LIKE fold(:%2) ESCAPE '\\'").arg(s(coluna), nome);
    // The text is trimmed and escaped before the wildcards go around it, so only the outer two act
    // as wildcards: " acme " is searched as "%acme%".
    p.insert(nome, QLatin1Char('%') + db::escapeLike(texto.trimmed()) + QLatin1Char('%'));
}

// Adds an exact comparison, numbered in the same way as contem. The column name goes into the SQL
// as text and must be a constant of this code; the value is bound. Callers test for "no filter"
// first, because a comparison with NULL would match no row.
void igual(QString& sql, db::Params& p, const char* coluna, const QVariant& valor)
{
    const QString nome = s("v%1").arg(p.size());
    sql += s(" AND %1 = :%2").arg(s(coluna), nome);
    p.insert(nome, valor);
}

} // namespace contratocliente_sql



std::optional<InstrumentoCliente> leInstrumentoCliente(db::Database& db, int ident)
{
    auto q = db.select(s("SELECT * FROM Rirod_Contrato_Cliente WHERE ident = :i"), {{s("i"), ident}});
    if (!q.next()) return std::nullopt;
    return contratocliente_sql::le(q);
}

int insereInstrumentoCliente(db::Database& db, const InstrumentoCliente& r)
{
    // Placeholders are derived from the same list as the column names, so both halves of the
    // INSERT keep the same order and count.
    QStringList params;
    for (const QString& c : s(contratocliente_sql::colunas).split(s(", "))) params << s(":") + c.toLower();
    return db
        .scalar(s("INSERT INTO Rirod_Contrato_Cliente (") + s(contratocliente_sql::colunas) + s(") VALUES (") + params.join(s(", ")) +
                    s(") RETURNING ident"),
                contratocliente_sql::valores(r))
        .toInt();
}

// Rewrites every column of the list from r, not just the changed ones. Pass a record loaded with
// leInstrumentoCliente and then edited: a field left at its default overwrites the stored value,
// in many cases with NULL. r.ident picks the row.
void atualizaInstrumentoCliente(db::Database& db, const InstrumentoCliente& r)
{
    QStringList sets;
    for (const QString& c : s(contratocliente_sql::colunas).split(s(", "))) sets << c + s(" = :") + c.toLower();
    db::Params p = contratocliente_sql::valores(r);
    // These two have fixed assignments in the SQL below instead of an entry in colunas, so they
    // must be added to the map by hand, together with the key.
    p.insert(s("posic_atual"), contratocliente_sql::opcionalInt(r.posicAtual));
    p.insert(s("menssagem_atual"), contratocliente_sql::nuloSeVazio(r.menssagemAtual));
    p.insert(s("ident"), r.ident);
    db.exec(s("UPDATE Rirod_Contrato_Cliente SET ") + sets.join(s(", ")) +
                s(", Posic_atual = :posic_atual, Menssagem_atual = :menssagem_atual WHERE ident = :ident"),
            p);
}

void apagaInstrumentoCliente(db::Database& db, int ident)
{
    // The instrument's open deadlines go with it (nobody can fulfil them once
    // their owner is gone); fulfilled ones stay as the record of work done.
    const db::Params dono{{s("p"), s("CONT:%1").arg(ident)}};
    // One transaction covers the four deletes, and the commit comes after the last, so the
    // instrument does not disappear without its open deadlines and sectors. The deadlines are
    // found by an owner text, for example "CONT:42" for ident 42.
    db::Transaction t(db);
    // The copies have to go before the agenda rows, since the subselect finds them through those
    // rows; in the opposite order it would find none and the copies would stay behind.
    db.exec(s("DELETE FROM Rirod_Copia_prazo WHERE Ident_Agenda IN "
              "(SELECT Ident FROM Rirod_Agenda_table WHERE Pasta = :p AND Status = 0)"),
            dono);
    db.exec(s("DELETE FROM Rirod_Agenda_table WHERE Pasta = :p AND Status = 0"), dono);
    db.exec(s("DELETE FROM Rirod_contrato_cliente_setor WHERE codigoContrato = :i"), {{s("i"), ident}});
    db.exec(s("DELETE FROM Rirod_Contrato_Cliente WHERE ident = :i"), {{s("i"), ident}});
    t.commit();
}

namespace contratocliente_sql {

// The search's conditions on the instruments aliased C; the listing leaves
// out the folder.
void condicoes(QString& sql, db::Params& p, const FiltroInstrumentosCliente& f, const QDate& hoje, bool comPasta)
{
    // Every fragment starts with AND, so the caller's SQL must already have a WHERE, which is why
    // both callers end theirs with "WHERE 1 = 1". The ident is an optional and is compared even
    // when it is 0, whereas for kind and status 0 means no filter.
    if (f.ident) igual(sql, p, "C.ident", *f.ident);
    contem(sql, p, "C.cliente", f.cliente);
    contem(sql, p, "C.outra_parte", f.outraParte);
    contem(sql, p, "C.solicitante", f.solicitante);
    if (f.instrumento) igual(sql, p, "C.instrumento", f.instrumento);
    if (!f.responsavel.isEmpty()) igual(sql, p, "C.responsavel", f.responsavel);
    if (!f.advogado.isEmpty()) igual(sql, p, "C.advogado", f.advogado);
    if (f.status) igual(sql, p, "C.status", f.status);
    if (comPasta && !f.pasta.isEmpty()) igual(sql, p, "C.Codigo_Comp", f.pasta);
    // The group belongs to the client and not to the instrument, so it is matched through the
    // client register.
    if (!f.grupo.isEmpty()) {
        sql += s(" AND C.cliente IN (SELECT Codigo FROM Rirod_CliFor WHERE grupocli = :grupo)");
        p.insert(s("grupo"), f.grupo);
    }
    // The start of the day is the dividing line between pending and overdue. With hoje on 10 May,
    // a forecast of 10 May at 09:00 is still on time, and one of 9 May at 23:59 is overdue.
    const QDateTime inicioHoje(hoje, QTime(0, 0));
    // Situations 1, 2 and 5 split positions 0 to 4 by forecast date; 3 and 4 look at the position
    // alone. Rows with a NULL position match none of the five, and rows with no forecast match
    // none of the three dated ones. Any other number adds no condition.
    switch (f.situacao) {
    case 1: sql += s(" AND C.Posic_atual IN (0, 1, 2) AND C.dt_previsao >= :hoje"); break;
    case 2: sql += s(" AND C.Posic_atual IN (3, 4) AND C.dt_previsao >= :hoje"); break;
    case 3: sql += s(" AND C.Posic_atual = 5"); break;
    case 4: sql += s(" AND C.Posic_atual = 6"); break;
    case 5: sql += s(" AND C.Posic_atual BETWEEN 0 AND 4 AND C.dt_previsao < :hoje"); break;
    default: break;
    }
    // Bound only for the situations whose text contains :hoje, so that the parameters match the
    // placeholders in the statement.
    if (f.situacao == 1 || f.situacao == 2 || f.situacao == 5) p.insert(s("hoje"), inicioHoje);
    if (f.somenteUrgentes) sql += s(" AND C.urgente = 1");
    // Indexed directly by campoData. Entry 0 is a null pointer for "no date filter", so the range
    // test below must run before the array is read and must change along with its length.
    static const char* const datas[] = {nullptr, "C.dt_entrada", "C.dt_cadastro", "C.dt_previsao", "C.dt_devolucao"};
    if (f.campoData >= 1 && f.campoData <= 4) {
        sql += s(" AND %1 >= :dini AND %1 < :dfim").arg(s(datas[f.campoData]));
        p.insert(s("dini"), QDateTime(f.inicial, QTime(0, 0)));
        // The upper limit is the midnight after the last day, excluded, so the last day counts in
        // full whatever the time stored. From 3 March to 3 March selects from 3 March 00:00 up to,
        // but not including, 4 March 00:00.
        p.insert(s("dfim"), QDateTime(f.final.addDays(1), QTime(0, 0)));
    }
}

} // namespace contratocliente_sql

QList<InstrumentoCliente> pesquisaInstrumentosCliente(db::Database& db, const FiltroInstrumentosCliente& f,
                                                      const QDate& hoje)
{
    QString sql = s("SELECT C.* FROM Rirod_Contrato_Cliente C WHERE 1 = 1");
    db::Params p;
    // The final true lets the folder take part in the conditions, unlike in the listing.
    contratocliente_sql::condicoes(sql, p, f, hoje, true);
    sql += s(" ORDER BY C.ident");
    QList<InstrumentoCliente> l;
    auto q = db.select(sql, p);
    while (q.next()) l << contratocliente_sql::le(q);
    return l;
}

QList<LinhaListagemInstrumento> listagemInstrumentosCliente(db::Database& db, const FiltroInstrumentosCliente& f,
                                                             const QDate& hoje)
{
    // Only the responsible is an inner join and can remove rows; the left joins keep an instrument
    // whose lawyer, client, kind or status has no match. The names get aliases of their own so
    // that they stay apart from the C.* columns that le reads.
    QString sql = s("SELECT C.*, R.Nome AS Nome_Responsavel, A.Nome AS Nome_Advogado, CF.Razao AS Nome_Cliente, "
                    "I.descricao AS Descricao_Instrumento, S.Descricao AS Descricao_Status "
                    "FROM Rirod_Contrato_Cliente C "
                    "JOIN Rirod_Advogado R ON R.Codigo = C.responsavel "
                    "LEFT JOIN Rirod_Advogado A ON A.Codigo = C.advogado "
                    "LEFT JOIN Rirod_CliFor CF ON CF.Codigo = C.cliente "
                    "LEFT JOIN rirod_contrato_instrumento I ON I.codigo = C.instrumento "
                    "LEFT JOIN Rirod_contrato_cliente_status S ON S.ID_F = C.status WHERE 1 = 1");
    db::Params p;
    contratocliente_sql::condicoes(sql, p, f, hoje, false);
    sql += s(" ORDER BY R.Nome, A.Nome, C.ident");
    QList<LinhaListagemInstrumento> l;
    auto q = db.select(sql, p);
    while (q.next()) {
        LinhaListagemInstrumento x;
        x.instrumento = contratocliente_sql::le(q);
        x.nomeResponsavel = q.text(s("Nome_Responsavel"));
        // The name is NULL both when the instrument has no lawyer and when its code is not in the
        // register, and both cases print the same text.
        x.nomeAdvogado = q.isNull(s("Nome_Advogado")) ? s("Nenhum advogado definido") : q.text(s("Nome_Advogado"));
        x.nomeCliente = q.text(s("Nome_Cliente"));
        x.descricaoInstrumento = q.text(s("Descricao_Instrumento"));
        x.descricaoStatus = q.text(s("Descricao_Status"));
        l << x;
    }
    return l;
}

// Selects by arrival date with the end day included, by comparing with the midnight after it: a =
// 31 January gives "before 1 February 00:00". It reads just the columns it needs, so it fills the
// record itself instead of going through le.
QList<InstrumentoControle> instrumentosDoPeriodo(db::Database& db, const QDate& de, const QDate& a)
{
    auto q = db.select(s("SELECT C.coordenador, CO.Nome AS Nome_Coordenador, C.advogado, A.Nome AS Nome_Advogado, "
                         "C.instrumento, I.descricao AS Descricao_Instrumento, C.status, C.dt_previsao, C.dt_devolucao "
                         "FROM Rirod_Contrato_Cliente C "
                         "LEFT JOIN Rirod_Advogado CO ON CO.Codigo = C.coordenador "
                         "LEFT JOIN Rirod_Advogado A ON A.Codigo = C.advogado "
                         "LEFT JOIN rirod_contrato_instrumento I ON I.codigo = C.instrumento "
                         "WHERE C.dt_entrada >= :de AND C.dt_entrada < :ate ORDER BY C.ident"),
                       {{s("de"), QDateTime(de, QTime(0, 0))}, {s("ate"), QDateTime(a.addDays(1), QTime(0, 0))}});
    QList<InstrumentoControle> l;
    while (q.next()) {
        InstrumentoControle x;
        // Codes and names are trimmed here, so padding in a stored value cannot make equal codes
        // look different to whoever compares them.
        x.coordenador = q.text(s("coordenador")).trimmed();
        x.nomeCoordenador = q.text(s("Nome_Coordenador")).trimmed();
        x.advogado = q.text(s("advogado")).trimmed();
        x.nomeAdvogado = q.text(s("Nome_Advogado")).trimmed();
        x.instrumento = q.isNull(s("instrumento")) ? 0 : q.toInt(s("instrumento"));
        x.descricaoInstrumento = q.text(s("Descricao_Instrumento")).trimmed();
        x.status = q.toInt(s("status"));
        // The time of day is dropped. An invalid QDateTime gives a null QDate, which is how a date
        // that is not set appears in the record.
        x.previsao = q.dateTime(s("dt_previsao")).date();
        x.devolucao = q.dateTime(s("dt_devolucao")).date();
        l << x;
    }
    return l;
}

QStringList setoresInstrumento(db::Database& db, int ident)
{
    QStringList l;
    // The order follows the rows' Id, not the sector code.
    auto q = db.select(s("SELECT codigoSetor FROM Rirod_contrato_cliente_setor WHERE codigoContrato = :i ORDER BY Id"),
                       {{s("i"), ident}});
    while (q.next()) l << q.text(s("codigoSetor"));
    return l;
}

void substituiSetoresInstrumento(db::Database& db, int ident, const QStringList& setores)
{
    // The old set is deleted and the new one inserted within one transaction, so the instrument is
    // not left with half a list. An empty list simply clears the sectors, and repeated codes are
    // passed on without being filtered.
    db::Transaction t(db);
    db.exec(s("DELETE FROM Rirod_contrato_cliente_setor WHERE codigoContrato = :i"), {{s("i"), ident}});
    for (const QString& setor : setores)
        db.exec(s("INSERT INTO Rirod_contrato_cliente_setor (codigoContrato, codigoSetor) VALUES (:i, :s)"),
                {{s("i"), ident}, {s("s"), setor}});
    t.commit();
}

QList<TipoInstrumento> tiposInstrumento(db::Database& db)
{
    QList<TipoInstrumento> l;
    auto q = db.select(s("SELECT codigo, descricao, dias_previsao FROM rirod_contrato_instrumento ORDER BY descricao"));
    while (q.next()) l << TipoInstrumento{q.toInt(s("codigo")), q.text(s("descricao")), q.toInt(s("dias_previsao"))};
    return l;
}

std::optional<TipoInstrumento> leTipoInstrumento(db::Database& db, int codigo)
{
    auto q = db.select(s("SELECT codigo, descricao, dias_previsao FROM rirod_contrato_instrumento WHERE codigo = :c"),
                       {{s("c"), codigo}});
    if (!q.next()) return std::nullopt;
    // The braces fill the fields by position, so this order must follow the declaration of
    // TipoInstrumento; tiposInstrumento depends on the same order.
    return TipoInstrumento{q.toInt(s("codigo")), q.text(s("descricao")), q.toInt(s("dias_previsao"))};
}

int proximoCodigoInstrumento(db::Database& db)
{
    // MAX over an empty table is NULL, which COALESCE turns into 0. Gaps are not reused: codes 1,
    // 2 and 7 give 8.
    return db.scalar(s("SELECT COALESCE(MAX(codigo), 0) + 1 FROM rirod_contrato_instrumento")).toInt();
}

QList<StatusContratoCliente> statusContratoCliente(db::Database& db, int instrumento)
{
    // The left join keeps statuses that belong to no kind; they come back with an empty kind when
    // the caller does not restrict it.
    QString sql = s("SELECT S.*, I.descricao AS Instrumento_Ext FROM Rirod_contrato_cliente_status S "
                    "LEFT JOIN rirod_contrato_instrumento I ON I.codigo = S.Instrumento");
    db::Params p;
    if (instrumento > 0) {
        sql += s(" WHERE S.Instrumento = :i");
        p.insert(s("i"), instrumento);
    }
    sql += s(" ORDER BY S.ID_F");
    QList<StatusContratoCliente> l;
    auto q = db.select(sql, p);
    while (q.next()) l << contratocliente_sql::leStatus(q);
    return l;
}

std::optional<StatusContratoCliente> leStatusContratoCliente(db::Database& db, int id)
{
    auto q = db.select(s("SELECT S.*, I.descricao AS Instrumento_Ext FROM Rirod_contrato_cliente_status S "
                         "LEFT JOIN rirod_contrato_instrumento I ON I.codigo = S.Instrumento WHERE S.ID_F = :i"),
                       {{s("i"), id}});
    if (!q.next()) return std::nullopt;
    return contratocliente_sql::leStatus(q);
}

// Inserts when r.id is 0 and updates otherwise, answering the status key in both cases. r itself
// is not changed, so after an insert the caller has to keep the returned key. instrumentoDescricao
// is not written, as it comes from the kind's table.
int gravaStatusContratoCliente(db::Database& db, const StatusContratoCliente& r)
{
    // Both statements share these parameters. An unset finaliza is stored as 0 and therefore reads
    // back as 0, not as nullopt; a next status or kind of 0 is stored as NULL.
    db::Params p{{s("d"), r.descricao},
                 {s("vai"), contratocliente_sql::nuloSeZero(r.vaiPara)},
                 {s("mostra"), contratocliente_sql::nuloSeVazio(r.mostra)},
                 {s("msg"), contratocliente_sql::nuloSeVazio(r.menssagem)},
                 {s("fin"), r.finaliza.value_or(0)},
                 {s("prazo"), r.prazo},
                 {s("info"), r.mostraInfoAd ? 1 : 0},
                 {s("instr"), contratocliente_sql::nuloSeZero(r.instrumento)}};
    if (r.id == 0)
        return db
            .scalar(s("INSERT INTO Rirod_contrato_cliente_status (Descricao, VaiPara, Mostra, Menssagem, Finaliza, Prazo, "
                      "MostraInfoAd, Instrumento) VALUES (:d, :vai, :mostra, :msg, :fin, :prazo, :info, :instr) "
                      "RETURNING ID_F"),
                    p)
            .toInt();
    // Added only after the insert branch has returned, because the INSERT has no :id placeholder.
    p.insert(s("id"), r.id);
    db.exec(s("UPDATE Rirod_contrato_cliente_status SET Descricao = :d, VaiPara = :vai, Mostra = :mostra, "
              "Menssagem = :msg, Finaliza = :fin, Prazo = :prazo, MostraInfoAd = :info, Instrumento = :instr "
              "WHERE ID_F = :id"),
            p);
    return r.id;
}

void apagaStatusContratoCliente(db::Database& db, int id)
{
    db::Transaction t(db);
    // The people point to the status through F_ID, so they are removed first, and the transaction
    // keeps the two deletes together.
    db.exec(s("DELETE FROM Rirod_contrato_cliente_Sta_pessoas WHERE F_ID = :i"), {{s("i"), id}});
    db.exec(s("DELETE FROM Rirod_contrato_cliente_status WHERE ID_F = :i"), {{s("i"), id}});
    t.commit();
}

int somaPrazosOutrosStatus(db::Database& db, int instrumento, int exceto)
{
    // With terms of 3, 5 and 4 and the second status excepted, the answer is 7. COALESCE makes it
    // 0 when no other status is left, where SUM alone would give NULL.
    return db
        .scalar(s("SELECT COALESCE(SUM(Prazo), 0) FROM Rirod_contrato_cliente_status WHERE Instrumento = :i AND ID_F <> :e"),
                {{s("i"), instrumento}, {s("e"), exceto}})
        .toInt();
}

std::optional<int> primeiroStatus(db::Database& db, int instrumento)
{
    QString sql = s("SELECT MIN(ID_F) FROM Rirod_contrato_cliente_status WHERE Finaliza = 7");
    db::Params p;
    if (instrumento > 0) {
        sql += s(" AND Instrumento = :i");
        p.insert(s("i"), instrumento);
    }
    const QVariant v = db.scalar(sql, p);
    // MIN without matching rows still returns one row, holding NULL, so the absence of an opening
    // status shows in the value and has to be tested before toInt would turn it into 0.
    if (v.isNull() || !v.isValid()) return std::nullopt;
    return v.toInt();
}

QList<PessoaStatus> pessoasStatus(db::Database& db, int status)
{
    QList<PessoaStatus> l;
    // The left join keeps a person whose code is no longer a user; only the name is missing then.
    // The fields below are filled by position, in the order PessoaStatus declares them.
    auto q = db.select(s("SELECT P.ID_S, P.F_ID, P.Pessoa, P.Tipo, U.Nome FROM Rirod_contrato_cliente_Sta_pessoas P "
                         "LEFT JOIN Rirod_Sistema U ON U.Codigo = P.Pessoa WHERE P.F_ID = :f ORDER BY P.Pessoa"),
                       {{s("f"), status}});
    while (q.next())
        l << PessoaStatus{q.toInt(s("ID_S")), q.toInt(s("F_ID")), q.text(s("Pessoa")), q.toInt(s("Tipo")), q.text(s("Nome"))};
    return l;
}

// Follows the same rule as gravaStatusContratoCliente: id 0 inserts and answers the new key, any
// other id updates that row. The name is not stored, since pessoasStatus takes it from the users.
int gravaPessoaStatus(db::Database& db, const PessoaStatus& r)
{
    db::Params p{{s("f"), r.status}, {s("p"), r.pessoa}, {s("t"), r.tipo}};
    if (r.id == 0)
        return db
            .scalar(s("INSERT INTO Rirod_contrato_cliente_Sta_pessoas (F_ID, Pessoa, Tipo) VALUES (:f, :p, :t) "
                      "RETURNING ID_S"),
                    p)
            .toInt();
    p.insert(s("id"), r.id);
    db.exec(s("UPDATE Rirod_contrato_cliente_Sta_pessoas SET F_ID = :f, Pessoa = :p, Tipo = :t WHERE ID_S = :id"), p);
    return r.id;
}

void apagaPessoaStatus(db::Database& db, int id)
{
    db.exec(s("DELETE FROM Rirod_contrato_cliente_Sta_pessoas WHERE ID_S = :i"), {{s("i"), id}});
}

QString advogadoDoUsuario(db::Database& db, const QString& usuario)
{
    // toString() turns a null or invalid value into an empty string, so callers see a user without
    // a lawyer code as an empty answer, not as an error.
    return db.scalar(s("SELECT CPFCGC FROM Rirod_Sistema WHERE Codigo = :u"), {{s("u"), usuario}}).toString();
}

namespace contratocliente_sql {

// Reads by position: the first column of the SELECT becomes the code and the second the name, so a
// query passed in must keep that order. It binds no parameters, so the text must be complete in
// itself.
OpcoesCodigo opcoes(db::Database& db, const char* sql)
{
    OpcoesCodigo l;
    auto q = db.select(s(sql));
    while (q.next()) l << qMakePair(q.value(0).toString(), q.value(1).toString());
    return l;
}

} // namespace contratocliente_sql

OpcoesCodigo gruposCliente(db::Database& db)
{
    return contratocliente_sql::opcoes(db, "SELECT Codigo, Descricao FROM Rirod_GrupoCliente ORDER BY Descricao");
}

OpcoesCodigo setoresCusto(db::Database& db)
{
    return contratocliente_sql::opcoes(db, "SELECT Codigo, Descricao FROM Rirod_Setor ORDER BY Descricao");
}

OpcoesCodigo tiposRecisao(db::Database& db)
{
    return contratocliente_sql::opcoes(db, "SELECT Codigo, Descricao FROM Rirod_contrato_cliente_recisao ORDER BY Descricao");
}

OpcoesCodigo tiposGarantia(db::Database& db)
{
    return contratocliente_sql::opcoes(db, "SELECT Codigo, Descricao FROM Rirod_contrato_cliente_garantia ORDER BY Descricao");
}

OpcoesCodigo moedasReajuste(db::Database& db)
{
    // The symbol serves as the code of the pair, so currencies without one are left out; they
    // would give an option with no code to store.
    return contratocliente_sql::opcoes(
        db, "SELECT Simbolo, Descricao FROM Rirod_Moeda WHERE Simbolo IS NOT NULL ORDER BY Descricao");
}

// Looks the folder up by its whole code and answers nullopt when there is none. The result is
// filled by position: Advogado, PRConta and Setor go to advogado, conta and setor, so the SELECT
// columns may move but the brace order may not.
std::optional<PastaFichaContrato> pastaFichaContrato(db::Database& db, const QString& pasta)
{
    auto q = db.select(s("SELECT Advogado, PRConta, Setor FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{s("p"), pasta}});
    if (!q.next()) return std::nullopt;
    return PastaFichaContrato{q.text(s("Advogado")), q.text(s("PRConta")), q.text(s("Setor"))};
}

} // namespace lavrix::contracts::dados
