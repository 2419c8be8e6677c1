/*
 * Reads and writes rows of Rirod_FichaT as FichaTempo records. One ordered list of 32 bound values
 * feeds the inserts and both kinds of update, so the names, the values and the batch column tables
 * must keep the same positions. An update finds its row by the key the entry had when it was read,
 * and a result of 0 rows tells the caller that this key no longer matches. Updates may also be
 * held per database connection and sent in groups, which is why the reads, the single update and
 * the history append first ask for held sheets to be sent. Writes also tell a run that keeps a
 * client's sheets in memory either to take the new values or to forget that client.
 */
#include "timesheets/data/fichatempo.h"

#include "core/routines/fichasdaexecucao.h"

#include "core/routines/tamanhocolunas.h"
#include "platform/db/bulkinsert.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"

#include <algorithm>

namespace lavrix::timesheets {

namespace {

// Empty text is stored as NULL. Reading turns NULL back into an empty string, so an entry that is
// read and saved unchanged binds the same value again.
QVariant textoOuNulo(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }
// Zero stands for "no value" in the record (movement, Id_Cont) and is stored as NULL; toInt() on
// the NULL gives the zero back when the row is read.
QVariant inteiroOuNulo(int v) { return v == 0 ? QVariant() : QVariant(v); }

// LeFicha selects this list and then looks up each column by name, so every column named in
// ColunasFicha must also be here, or the read throws DbError.
const QString kColunas = QStringLiteral(
    "Numero, Advogado, Cliente, Data, Tipo, TempoSimplificado, Tempo, Tempoold, Quant, TipoF, Valor, ValorT, "
    "ValorT_Se_Faturavel, Status, Fatura, Hist, Obs, Setor, Unidade, PRConta, Pasta, Codigo_Comp, Mov, Usuario, "
    "Revisado_FT, possui_obs, Solicitante, contrato, Hora_inicio, HoraFim, moeda, Instancia, FT_Tornel, Id_Cont, "
    "FT_Externo, Cpr_Ident_Fixa");

// The billable time as a time of day on 01/01/3000 (Tempoold).
QVariant tempoAntigo(const FichaTempo& f)
{
    // Only time sheets (tipoF 0) have this value; for a task the column gets NULL.
    if (f.tipoF != 0) return {};
    const int m = MinutosDe(f.tempo);
    // "01:30" gives 90 minutes, so 5400 seconds and 01:30 on 01/01/3000. A time of 24 hours or
    // more runs into the next day: "25:00" is 1500 minutes and becomes 01:00 on 02/01/3000.
    return QDateTime(QDate(3000, 1, 1), QTime(0, 0)).addSecs(qint64(m) * 60);
}

// The names of the values every insert and update binds, in the order
// valoresEmOrdem gives them.
const QStringList& nomesValores()
{
    // Position i here names value i of valoresEmOrdem. A new field has to be added at the same
    // place in both lists and in colunasAlteracao, or values would be bound to the wrong columns.
    static const QStringList nomes = {
        QStringLiteral("advogado"), QStringLiteral("cliente"), QStringLiteral("data"), QStringLiteral("tipo"),
        QStringLiteral("temposimplificado"), QStringLiteral("tempo"), QStringLiteral("tempoold"), QStringLiteral("quant"),
        QStringLiteral("tipof"), QStringLiteral("valor"), QStringLiteral("valort"), QStringLiteral("valortsf"),
        QStringLiteral("status"), QStringLiteral("fatura"), QStringLiteral("hist"), QStringLiteral("obs"),
        QStringLiteral("setor"), QStringLiteral("unidade"), QStringLiteral("prconta"), QStringLiteral("pasta"),
        QStringLiteral("codigocomp"), QStringLiteral("mov"), QStringLiteral("usuario"), QStringLiteral("revisado"),
        QStringLiteral("possuiobs"), QStringLiteral("solicitante"), QStringLiteral("contrato"), QStringLiteral("horainicio"),
        QStringLiteral("horafim"), QStringLiteral("moeda"), QStringLiteral("instancia"), QStringLiteral("fttornel")};
    return nomes;
}

// Turns an entry into the values as the database stores them: the day becomes midnight of that
// day, optional texts and the movement become NULL when empty or 0, flags become 1 or 0, and an
// empty currency is written as R$. Number and Id_Cont are left out; the inserts add Id_Cont
// themselves and the updates leave that column alone.
QVariantList valoresEmOrdem(const FichaTempo& f)
{
    return {f.advogado,
            f.cliente,
            QDateTime(f.data, QTime(0, 0)),
            f.tipo,
            f.tempoSimplificado,
            f.tempo,
            tempoAntigo(f),
            QVariant::fromValue(f.quant),
            f.tipoF,
            QVariant::fromValue(f.valor),
            QVariant::fromValue(f.valorT),
            QVariant::fromValue(f.valorTSeFaturavel),
            f.status,
            textoOuNulo(f.fatura),
            f.hist,
            f.obs,
            textoOuNulo(f.setor),
            textoOuNulo(f.unidade),
            textoOuNulo(f.prConta),
            textoOuNulo(f.pasta),
            textoOuNulo(f.codigoComp),
            inteiroOuNulo(f.mov),
            f.usuario,
            f.revisado ? 1 : 0,
            f.possuiObs ? 1 : 0,
            textoOuNulo(f.solicitante),
            textoOuNulo(f.contrato),
            f.horaInicio.isValid() ? QVariant(f.horaInicio) : QVariant(),
            f.horaFim.isValid() ? QVariant(f.horaFim) : QVariant(),
            f.moeda.isEmpty() ? QStringLiteral("R$") : f.moeda,
            textoOuNulo(f.instancia),
            f.ftTornel ? 1 : 0};
}

// Pairs names and values by index for the single-row insert, which binds by name; the batch insert
// and batch update use the ordered list directly.
db::Params valores(const FichaTempo& f)
{
    db::Params p;
    const QVariantList v = valoresEmOrdem(f);
    for (qsizetype i = 0; i < v.size(); ++i) p.insert(nomesValores()[i], v[i]);
    return p;
}

// The k_ prefix keeps the key apart from the new values: when an entry moves to another client,
// :cliente carries the new code while :k_cliente still finds the row under the old one.
db::Params chaveParams(const ChaveFicha& c)
{
    return {{QStringLiteral("k_numero"), c.numero},
            {QStringLiteral("k_advogado"), c.advogado},
            {QStringLiteral("k_cliente"), c.cliente},
            {QStringLiteral("k_data"), c.data}};
}

// The four values read: number, lawyer, client and the day of the work.
QString clausulaChave(db::Database& db)
{
    // Data is stored with a time part, so the dialect's date expression cuts it to the day before
    // it is compared with the key's QDate.
    return QStringLiteral(" WHERE Numero = :k_numero AND Advogado = :k_advogado AND Cliente = :k_cliente AND %1 = :k_data")
        .arg(db.dialect().dateOf(QStringLiteral("Data")));
}

} // namespace

namespace {

// The columns CamposAlteradosPorOutro compares, in this order.
const QString kColunasConferencia = QStringLiteral(
    "Numero, Advogado, Cliente, Data, Tipo, TempoSimplificado, Tempo, Quant, Valor, Status, Fatura, Obs, Setor, Unidade, "
    "PRConta, Pasta, Solicitante, contrato, Instancia");

} // namespace

// Answers a hash by number, so a number that has no row is simply absent and a repeated number
// gives one entry. Fields outside kColunasConferencia keep their defaults (mov is 0, hist is
// empty), so these records serve for comparing and must not be passed on to be saved.
QHash<int, FichaTempo> LeFichasParaConferencia(db::Database& db, const QList<int>& numeros)
{
    // Held updates go out first, otherwise the rows read here would still show the values from
    // before them.
    core::enviaFichasPendentes(db);
    QHash<int, FichaTempo> fichas;
    // Takes the numbers in slices of 1000 to limit the size of the IN list: 2500 numbers make
    // three statements of 1000, 1000 and 500. An empty list runs none.
    for (qsizetype i = 0; i < numeros.size(); i += 1000) {
        QVariantList valores;
        for (int n : numeros.mid(i, 1000)) valores << n;
        const db::SqlCondition c = db::SqlCondition::in(QStringLiteral("Numero"), valores);
        db::Query q = db.select(QStringLiteral("SELECT %1 FROM Rirod_FichaT WHERE ").arg(kColunasConferencia) + c.text(),
                                c.params());
        const auto texto = [&](int i) { return q.value(i).toString(); };
        while (q.next()) {
            FichaTempo f;
            // Columns are read by position here, so these indexes must follow the order of
            // kColunasConferencia.
            f.numero = q.value(0).toInt();
            f.advogado = texto(1);
            f.cliente = texto(2);
            f.data = q.date(3);
            f.tipo = texto(4);
            f.tempoSimplificado = texto(5);
            f.tempo = texto(6);
            f.quant = q.money(7);
            f.valor = q.money(8);
            f.status = q.value(9).toInt();
            f.fatura = texto(10);
            f.obs = texto(11);
            f.setor = texto(12);
            f.unidade = texto(13);
            f.prConta = texto(14);
            f.pasta = texto(15);
            f.solicitante = texto(16);
            f.contrato = texto(17);
            f.instancia = texto(18);
            // The number is copied out first so that the key does not depend on the entry being
            // moved from.
            const int numero = f.numero;
            fichas.insert(numero, std::move(f));
        }
    }
    return fichas;
}

std::optional<FichaTempo> LeFicha(db::Database& db, int numero)
{
    core::enviaFichasPendentes(db);
    db::Query q = db.select(QStringLiteral("SELECT %1 FROM Rirod_FichaT WHERE Numero = :n").arg(kColunas),
                           {{QStringLiteral("n"), numero}});
    if (!q.next()) return std::nullopt;
    return FichaDaConsulta(q);
}

namespace {

// Fails at once with the column's name and the statement's text, rather than letting a position of
// -1 reach the reads of each row.
int colunaFicha(const db::Query& q, const char* nome)
{
    const int i = q.columnIndex(QLatin1String(nome));
    if (i < 0)
        throw db::DbError(db::ErrorKind::UndefinedObject, {}, QStringLiteral("Campo não encontrado: %1").arg(QLatin1String(nome)),
                          q.sql());
    return i;
}

} // namespace

// Looks up every position by name, so the query may list its columns in any order and may contain
// others; the first one missing throws and no object is made.
ColunasFicha::ColunasFicha(const db::Query& q)
    : numero(colunaFicha(q, "Numero")), advogado(colunaFicha(q, "Advogado")), cliente(colunaFicha(q, "Cliente")),
      data(colunaFicha(q, "Data")), tipo(colunaFicha(q, "Tipo")), tempoSimplificado(colunaFicha(q, "TempoSimplificado")),
      tempo(colunaFicha(q, "Tempo")), quant(colunaFicha(q, "Quant")), tipoF(colunaFicha(q, "TipoF")),
      valor(colunaFicha(q, "Valor")), valorT(colunaFicha(q, "ValorT")), valorTSeFaturavel(colunaFicha(q, "ValorT_Se_Faturavel")),
      status(colunaFicha(q, "Status")), fatura(colunaFicha(q, "Fatura")), hist(colunaFicha(q, "Hist")), obs(colunaFicha(q, "Obs")),
      setor(colunaFicha(q, "Setor")), unidade(colunaFicha(q, "Unidade")), prConta(colunaFicha(q, "PRConta")),
      pasta(colunaFicha(q, "Pasta")), codigoComp(colunaFicha(q, "Codigo_Comp")), mov(colunaFicha(q, "Mov")),
      usuario(colunaFicha(q, "Usuario")), revisado(colunaFicha(q, "Revisado_FT")), possuiObs(colunaFicha(q, "possui_obs")),
      solicitante(colunaFicha(q, "Solicitante")), contrato(colunaFicha(q, "contrato")), horaInicio(colunaFicha(q, "Hora_inicio")),
      horaFim(colunaFicha(q, "HoraFim")), moeda(colunaFicha(q, "moeda")), instancia(colunaFicha(q, "Instancia")),
      ftTornel(colunaFicha(q, "FT_Tornel")), idCont(colunaFicha(q, "Id_Cont")), ftExterno(colunaFicha(q, "FT_Externo")),
      cprIdentFixa(colunaFicha(q, "Cpr_Ident_Fixa"))
{
}

// Searches all the column names again on each call. That suits a single row; a loop over many rows
// should build ColunasFicha once and use the other overload.
FichaTempo FichaDaConsulta(const db::Query& q) { return FichaDaConsulta(q, ColunasFicha(q)); }

// The positions must come from this same query, since they are used without checking the names
// again. A NULL text arrives as an empty string and a NULL integer as 0; flags are true for any
// value other than 0.
FichaTempo FichaDaConsulta(const db::Query& q, const ColunasFicha& c)
{
    const auto texto = [&](int i) { return q.value(i).toString(); };
    const auto inteiro = [&](int i) { return q.value(i).toInt(); };
    FichaTempo f;
    f.numero = inteiro(c.numero);
    f.advogado = texto(c.advogado);
    f.cliente = texto(c.cliente);
    f.data = q.date(c.data);
    f.tipo = texto(c.tipo);
    f.tempoSimplificado = texto(c.tempoSimplificado);
    f.tempo = texto(c.tempo);
    f.quant = q.money(c.quant);
    f.tipoF = inteiro(c.tipoF);
    f.valor = q.money(c.valor);
    f.valorT = q.money(c.valorT);
    f.valorTSeFaturavel = q.money(c.valorTSeFaturavel);
    f.status = inteiro(c.status);
    f.fatura = texto(c.fatura);
    f.hist = texto(c.hist);
    f.obs = texto(c.obs);
    f.setor = texto(c.setor);
    f.unidade = texto(c.unidade);
    f.prConta = texto(c.prConta);
    f.pasta = texto(c.pasta);
    f.codigoComp = texto(c.codigoComp);
    f.mov = inteiro(c.mov);
    f.usuario = texto(c.usuario);
    f.revisado = inteiro(c.revisado) != 0;
    f.possuiObs = inteiro(c.possuiObs) != 0;
    f.solicitante = texto(c.solicitante);
    f.contrato = texto(c.contrato);
    f.horaInicio = q.dateTime(c.horaInicio);
    f.horaFim = q.dateTime(c.horaFim);
    f.moeda = texto(c.moeda);
    f.instancia = texto(c.instancia);
    f.ftTornel = inteiro(c.ftTornel) != 0;
    f.idCont = inteiro(c.idCont);
    f.ftExterno = inteiro(c.ftExterno);
    f.cprIdentFixa = inteiro(c.cprIdentFixa);
    return f;
}

// The entry's own numero is ignored, as the database assigns it and RETURNING hands it back.
// possui_obs is written as 0 whatever the entry holds, and this is where Id_Cont is written, since
// AlteraFicha never sets it.
int InsereFicha(db::Database& db, const FichaTempo& f)
{
    db::Params p = valores(f);
    p.insert(QStringLiteral("idcont"), inteiroOuNulo(f.idCont));
    const QVariant numero = db.scalar(
        QStringLiteral("INSERT INTO Rirod_FichaT (Advogado, Cliente, Data, Tipo, TempoSimplificado, Tempo, Tempoold, Quant, "
                       "TipoF, Valor, ValorT, ValorT_Se_Faturavel, Status, Fatura, Hist, Obs, Setor, Unidade, PRConta, Pasta, "
                       "Codigo_Comp, Mov, Usuario, Revisado_FT, possui_obs, Solicitante, contrato, Hora_inicio, HoraFim, "
                       "moeda, Instancia, FT_Tornel, Id_Cont) VALUES (:advogado, :cliente, :data, :tipo, :temposimplificado, "
                       ":tempo, :tempoold, :quant, :tipof, :valor, :valort, :valortsf, :status, :fatura, :hist, :obs, :setor, "
                       ":unidade, :prconta, :pasta, :codigocomp, :mov, :usuario, :revisado, 0, :solicitante, :contrato, "
                       ":horainicio, :horafim, :moeda, :instancia, :fttornel, :idcont) RETURNING Numero"),
        p);
    // Sheets kept for this client do not include the new row, so they are dropped.
    core::esqueceFichasNaExecucao(db, f.cliente);
    return numero.toInt();
}

QList<int> InsereFichasEmLote(db::Database& db, const QList<FichaTempo>& fichas)
{
    // The list may hold entries of many clients, so the kept sheets are forgotten without naming
    // one.
    core::esqueceFichasNaExecucao(db);
    QList<int> numeros;
    numeros.reserve(fichas.size());
    // The columns and values of InsereFicha, in the same order (possui_obs
    // written 0 as there).
    const QString t = QStringLiteral("TEXT"), n = QStringLiteral("NUMERIC"), i = QStringLiteral("INTEGER"),
                  ts = QStringLiteral("TIMESTAMP");
    db::BulkInsert b(db, QStringLiteral("Rirod_FichaT"),
                     {{QStringLiteral("Advogado"), t}, {QStringLiteral("Cliente"), t}, {QStringLiteral("Data"), ts},
                      {QStringLiteral("Tipo"), t}, {QStringLiteral("TempoSimplificado"), t}, {QStringLiteral("Tempo"), t},
                      {QStringLiteral("Tempoold"), ts}, {QStringLiteral("Quant"), n}, {QStringLiteral("TipoF"), i},
                      {QStringLiteral("Valor"), n}, {QStringLiteral("ValorT"), n}, {QStringLiteral("ValorT_Se_Faturavel"), n},
                      {QStringLiteral("Status"), i}, {QStringLiteral("Fatura"), t}, {QStringLiteral("Hist"), t},
                      {QStringLiteral("Obs"), t}, {QStringLiteral("Setor"), t}, {QStringLiteral("Unidade"), t},
                      {QStringLiteral("PRConta"), t}, {QStringLiteral("Pasta"), t}, {QStringLiteral("Codigo_Comp"), t},
                      {QStringLiteral("Mov"), i}, {QStringLiteral("Usuario"), t}, {QStringLiteral("Revisado_FT"), i},
                      {QStringLiteral("possui_obs"), i}, {QStringLiteral("Solicitante"), t}, {QStringLiteral("contrato"), t},
                      {QStringLiteral("Hora_inicio"), ts}, {QStringLiteral("HoraFim"), ts}, {QStringLiteral("moeda"), t},
                      {QStringLiteral("Instancia"), t}, {QStringLiteral("FT_Tornel"), i}, {QStringLiteral("Id_Cont"), i}},
                     2000);
    b.returnKeys(QStringLiteral("Numero"));
    // The position is found by name, so it stays right if the order of the values changes.
    const int possuiObs = int(nomesValores().indexOf(QStringLiteral("possuiobs")));
    for (const FichaTempo& f : fichas) {
        QVariantList linha = valoresEmOrdem(f);
        linha[possuiObs] = 0;
        // Id_Cont is the last column declared above and is not among the ordered values, so it is
        // appended as the 33rd value of the row.
        linha << inteiroOuNulo(f.idCont);
        b.add(linha);
    }
    b.finish();
    for (const QVariant& k : b.keys()) numeros << k.toInt();
    return numeros;
}

namespace {

// Gathers only what can be too long or too large for its column: texts and the four amounts.
// Dates, flags and integer codes are left out. Both overloads of ValorLongoFicha use this list, so
// a single save and a run check the same fields.
QList<core::ValorColuna> valoresColunas(const FichaTempo& f)
{
    return {{QStringLiteral("Advogado"), f.advogado},     {QStringLiteral("Cliente"), f.cliente},
            {QStringLiteral("Tipo"), f.tipo},             {QStringLiteral("TempoSimplificado"), f.tempoSimplificado},
            {QStringLiteral("Tempo"), f.tempo},           {QStringLiteral("Fatura"), f.fatura},
            {QStringLiteral("Hist"), f.hist},             {QStringLiteral("Obs"), f.obs},
            {QStringLiteral("Setor"), f.setor},           {QStringLiteral("Unidade"), f.unidade},
            {QStringLiteral("PRConta"), f.prConta},       {QStringLiteral("Pasta"), f.pasta},
            {QStringLiteral("Codigo_Comp"), f.codigoComp}, {QStringLiteral("Usuario"), f.usuario},
            {QStringLiteral("Solicitante"), f.solicitante}, {QStringLiteral("contrato"), f.contrato},
            {QStringLiteral("moeda"), f.moeda},           {QStringLiteral("Instancia"), f.instancia},
            {QStringLiteral("Quant"), QVariant::fromValue(f.quant)}, {QStringLiteral("Valor"), QVariant::fromValue(f.valor)},
            {QStringLiteral("ValorT"), QVariant::fromValue(f.valorT)},
            {QStringLiteral("ValorT_Se_Faturavel"), QVariant::fromValue(f.valorTSeFaturavel)}};
}

} // namespace

std::optional<QString> ValorLongoFicha(db::Database& db, const FichaTempo& f)
{
    return core::ValorForaDaColuna(db, QStringLiteral("Rirod_FichaT"), valoresColunas(f));
}

std::optional<QString> ValorLongoFicha(const core::LimitesColunas& limites, const FichaTempo& f)
{
    return limites.foraDaColuna(valoresColunas(f));
}

namespace {

// A run that keeps the client's sheets follows a changed row.
void acompanhaAlteracao(db::Database& db, const FichaTempo& f, const FichaTempo& lida)
{
    // With the same client and number the kept copy can take the new values in place. If the
    // client changed, the entry leaves one client's sheets and joins another's, so both are
    // forgotten.
    if (f.cliente == lida.cliente && f.numero == lida.numero) {
        core::fichaGravadaNaExecucao(db, f.cliente,
                                     {f.numero, f.data, f.tempo, f.status, f.setor, f.valorT, f.valorTSeFaturavel, f.contrato, f.pasta});
    } else {
        core::esqueceFichasNaExecucao(db, lida.cliente);
        core::esqueceFichasNaExecucao(db, f.cliente);
    }
}

// The columns of AlteraFicha in the order of valoresEmOrdem, with their
// types; the indexed ones are written only when the save changes them.
struct ColunaAlteracao {
    QString coluna;
    // The SQL type name handed to BulkUpdate with the column.
    QString tipo;
    // True for the seven columns left out of the statement when the save does not change them.
    bool indexada;
};

// The index in this list is used both for the value in valoresEmOrdem and for the bit in the form
// of adiciona. That form is a quint32 and the list has exactly 32 columns, so a 33rd needs a wider
// type.
const QList<ColunaAlteracao>& colunasAlteracao()
{
    const QString t = QStringLiteral("TEXT"), n = QStringLiteral("NUMERIC"), i = QStringLiteral("INTEGER"),
                  ts = QStringLiteral("TIMESTAMP");
    static const QList<ColunaAlteracao> c = {
        {QStringLiteral("Advogado"), t, true},        {QStringLiteral("Cliente"), t, true},
        {QStringLiteral("Data"), ts, true},           {QStringLiteral("Tipo"), t, false},
        {QStringLiteral("TempoSimplificado"), t, false}, {QStringLiteral("Tempo"), t, false},
        {QStringLiteral("Tempoold"), ts, false},      {QStringLiteral("Quant"), n, false},
        {QStringLiteral("TipoF"), i, false},          {QStringLiteral("Valor"), n, false},
        {QStringLiteral("ValorT"), n, false},         {QStringLiteral("ValorT_Se_Faturavel"), n, false},
        {QStringLiteral("Status"), i, false},         {QStringLiteral("Fatura"), t, true},
        {QStringLiteral("Hist"), t, false},           {QStringLiteral("Obs"), t, false},
        {QStringLiteral("Setor"), t, false},          {QStringLiteral("Unidade"), t, false},
        {QStringLiteral("PRConta"), t, false},        {QStringLiteral("Pasta"), t, true},
        {QStringLiteral("Codigo_Comp"), t, false},    {QStringLiteral("Mov"), i, true},
        {QStringLiteral("Usuario"), t, false},        {QStringLiteral("Revisado_FT"), i, false},
        {QStringLiteral("possui_obs"), i, false},     {QStringLiteral("Solicitante"), t, false},
        {QStringLiteral("contrato"), t, true},        {QStringLiteral("Hora_inicio"), ts, false},
        {QStringLiteral("HoraFim"), ts, false},       {QStringLiteral("moeda"), t, false},
        {QStringLiteral("Instancia"), t, false},      {QStringLiteral("FT_Tornel"), i, false}};
    return c;
}

} // namespace

// The new values come from f and the WHERE from lida. Only a different number, lawyer, client or
// day makes it match no row; a change someone else made to another field does not stop the update,
// so such changes have to be compared beforehand.
int AlteraFicha(db::Database& db, const FichaTempo& f, const FichaTempo& lida)
{
    core::enviaFichasPendentes(db);
    // The columns of the table's indexes (lawyer, client, day, folder,
    // movement, invoice, contract) are set only when this save changes them:
    // setting one rewrites its index entries (on SQLite, and its savepoint
    // journals those pages) even when the value stays. The lawyer, client and
    // day are the key the row is found by; the rest the checks compared with
    // the stored row.
    static const QList<std::pair<QString, QString>> indexadas = {
        {QStringLiteral("Advogado"), QStringLiteral("advogado")}, {QStringLiteral("Cliente"), QStringLiteral("cliente")},
        {QStringLiteral("Data"), QStringLiteral("data")},         {QStringLiteral("Fatura"), QStringLiteral("fatura")},
        {QStringLiteral("Pasta"), QStringLiteral("pasta")},       {QStringLiteral("Mov"), QStringLiteral("mov")},
        {QStringLiteral("contrato"), QStringLiteral("contrato")}};
    const QVariantList novos = valoresEmOrdem(f);
    const QVariantList antigos = valoresEmOrdem(lida);
    db::Params p;
    QStringList sets;
    for (qsizetype i = 0; i < novos.size(); ++i) {
        const QString& nome = nomesValores()[i];
        const auto indexada = std::find_if(indexadas.cbegin(), indexadas.cend(), [&](const auto& c) { return c.second == nome; });
        if (indexada != indexadas.cend()) {
            // An unchanged indexed column is neither set nor bound. NULL is compared separately,
            // so a change between NULL and a value always counts as a change.
            if (novos[i] == antigos[i] && novos[i].isNull() == antigos[i].isNull()) continue;
            sets << indexada->first + QStringLiteral(" = :") + nome;
        }
        p.insert(nome, novos[i]);
    }
    // The columns that are always written. Each name in nomesValores must be either here or in
    // indexadas, so that every bound value has its place in the statement.
    static const QStringList demais = {
        QStringLiteral("Tipo = :tipo"), QStringLiteral("TempoSimplificado = :temposimplificado"), QStringLiteral("Tempo = :tempo"),
        QStringLiteral("Tempoold = :tempoold"), QStringLiteral("Quant = :quant"), QStringLiteral("TipoF = :tipof"),
        QStringLiteral("Valor = :valor"), QStringLiteral("ValorT = :valort"), QStringLiteral("ValorT_Se_Faturavel = :valortsf"),
        QStringLiteral("Status = :status"), QStringLiteral("Hist = :hist"), QStringLiteral("Obs = :obs"),
        QStringLiteral("Setor = :setor"), QStringLiteral("Unidade = :unidade"), QStringLiteral("PRConta = :prconta"),
        QStringLiteral("Codigo_Comp = :codigocomp"), QStringLiteral("Usuario = :usuario"), QStringLiteral("Revisado_FT = :revisado"),
        QStringLiteral("possui_obs = :possuiobs"), QStringLiteral("Solicitante = :solicitante"),
        QStringLiteral("Hora_inicio = :horainicio"), QStringLiteral("HoraFim = :horafim"), QStringLiteral("moeda = :moeda"),
        QStringLiteral("Instancia = :instancia"), QStringLiteral("FT_Tornel = :fttornel")};
    p.insert(chaveParams(ChaveFicha::de(lida)));
    const int alteradas =
        db.exec(QStringLiteral("UPDATE Rirod_FichaT SET ") + (sets + demais).join(QStringLiteral(", ")) + clausulaChave(db), p);
    // When no row matched, nothing was stored, so the kept sheets must not take the new values.
    if (alteradas > 0) acompanhaAlteracao(db, f, lida);
    return alteradas;
}

AlteracoesFichaEmLote::AlteracoesFichaEmLote(db::Database& db) : m_db(db)
{
    // Registers this object as the holder of the connection's pending sheets. The callback keeps a
    // pointer to it, which is why the class cannot be copied and the destructor has to unregister
    // it.
    core::defineFichasPendentes(m_db, [this] { envia(); });
}

// Only unregisters and does not call envia(), so the caller has to send what is held, and check
// primeiraNaoEncontrada(), before the object goes away.
AlteracoesFichaEmLote::~AlteracoesFichaEmLote() { core::defineFichasPendentes(m_db, {}); }

// Puts the update into a group with others that write the same set of columns, because one
// statement for many rows needs the same columns in each. The row is not confirmed here; a key
// that matched nothing shows up only after envia().
void AlteracoesFichaEmLote::adiciona(const FichaTempo& f, const FichaTempo& lida)
{
    // Two changes of one entry must not wait together. Groups are sent in the order of their form,
    // not in the order added, so the older change could land last; and the second key may rest on
    // a client or day that the first change has yet to store.
    if (m_retidas.contains(lida.numero)) envia();
    const QList<ColunaAlteracao>& colunas = colunasAlteracao();
    const QVariantList novos = valoresEmOrdem(f);
    // The statement's form: the indexed columns this save changes, compared
    // as AlteraFicha compares their bound values (an empty folder, invoice
    // or contract binds NULL, a movement 0 binds NULL).
    const bool mudou[] = {f.advogado != lida.advogado, f.cliente != lida.cliente, f.data != lida.data,
                          f.fatura != lida.fatura,     f.pasta != lida.pasta,     f.mov != lida.mov,
                          f.contrato != lida.contrato};
    // One bit per indexed column that changes, at the column's index. Changing only the folder
    // (index 19) gives 524288; changing folder and movement (index 21) gives 2621440; 0 means no
    // indexed column is written.
    quint32 forma = 0;
    int indexada = 0;
    for (qsizetype i = 0; i < colunas.size(); ++i)
        if (colunas[i].indexada && mudou[indexada++]) forma |= quint32(1) << i;
    Forma& grupo = m_formas[forma];
    QVariantList valores;
    // The first row of a form builds its statement; later rows with the same form reuse it, also
    // after an envia().
    if (!grupo.lote) {
        QList<db::BulkUpdate::Column> escritas;
        for (qsizetype i = 0; i < colunas.size(); ++i)
            if (!colunas[i].indexada || (forma & (quint32(1) << i))) escritas.append({colunas[i].coluna, colunas[i].tipo});
        grupo.lote = std::make_unique<db::BulkUpdate>(
            m_db, QStringLiteral("Rirod_FichaT"), escritas,
            QList<db::BulkUpdate::Key>{{QStringLiteral("Numero"), QStringLiteral("INTEGER")},
                                        {QStringLiteral("Advogado"), QStringLiteral("TEXT")},
                                        {QStringLiteral("Cliente"), QStringLiteral("TEXT")},
                                        {m_db.dialect().dateOf(QStringLiteral("Data")), QStringLiteral("DATE")}});
    }
    // The same condition that chose the statement's columns picks the values, which keeps the two
    // lists aligned.
    for (qsizetype i = 0; i < colunas.size(); ++i)
        if (!colunas[i].indexada || (forma & (quint32(1) << i))) valores << novos[i];
    const ChaveFicha chave = ChaveFicha::de(lida);
    grupo.lote->add(valores, {chave.numero, chave.advogado, chave.cliente, chave.data});
    // One item per row added to lote, in the same order, because envia() uses the statement's
    // unmatched row indexes to look up this list.
    grupo.linhas.append({m_ordem++, lida.numero});
    m_retidas.insert(lida.numero);
    // Followed now: a row not found stops its caller's unit, rolled back.
    if (f.cliente == lida.cliente && f.numero == lida.numero) {
        acompanhaAlteracao(m_db, f, lida);
    } else {
        // The row is stored under its new client before the kept sheets of both clients are
        // forgotten, so that reading them again finds it where it now belongs.
        envia();
        acompanhaAlteracao(m_db, f, lida);
    }
}

void AlteracoesFichaEmLote::envia()
{
    // The statements sent below may themselves ask for held sheets to be sent; the flag makes that
    // nested call return at once.
    if (m_enviando || m_retidas.isEmpty()) return;
    m_enviando = true;
    // Cleared before sending, so after a failure nothing counts as held and a later envia() does
    // nothing. The caller is expected to roll back and call descarta().
    m_retidas.clear();
    try {
        for (auto& [forma, grupo] : m_formas) {
            grupo.lote->finish();
            // The unmatched list grows over the life of the statement, so vistas remembers how
            // many were taken. With 2 taken earlier and 3 now listed, only the third is added.
            for (; grupo.vistas < grupo.lote->unmatched().size(); ++grupo.vistas)
                m_naoEncontradas.append(grupo.linhas[grupo.lote->unmatched()[grupo.vistas]]);
        }
    } catch (...) {
        m_enviando = false;
        throw;
    }
    m_enviando = false;
}

int AlteracoesFichaEmLote::primeiraNaoEncontrada() const
{
    if (m_naoEncontradas.isEmpty()) return 0;
    // Pairs compare by order added first, so (2, 305) comes before (4, 120) and the answer is 305,
    // although rows of different forms were sent in another order.
    return std::min_element(m_naoEncontradas.cbegin(), m_naoEncontradas.cend())->second;
}

// Drops the statements together with their rows. m_ordem keeps counting, which does no harm
// because only the relative order is used.
void AlteracoesFichaEmLote::descarta()
{
    m_formas.clear();
    m_retidas.clear();
    m_naoEncontradas.clear();
}

// Deletes by the full key as read and answers the rows removed: 0 when the entry is gone or its
// lawyer, client or day has changed.
int ApagaFicha(db::Database& db, const ChaveFicha& chave)
{
    core::esqueceFichasNaExecucao(db, chave.cliente);
    return db.exec(QStringLiteral("DELETE FROM Rirod_FichaT") + clausulaChave(db), chaveParams(chave));
}

void AcrescentaHistorico(db::Database& db, int numero, const QString& linha)
{
    // A held update writes the whole of Hist, so sent after this statement it would erase the line
    // added here.
    core::enviaFichasPendentes(db);
    // The line is joined inside the database, without reading the text first. Hist "a" with line
    // "b" becomes "a", a line break and "b"; an empty or NULL Hist becomes just the line, since
    // joining to NULL would give NULL.
    db.exec(QStringLiteral("UPDATE Rirod_FichaT SET Hist = CASE WHEN Hist IS NULL OR Hist = '' THEN :l "
                           "ELSE Hist || :quebra || :l END WHERE Numero = :n"),
            {{QStringLiteral("l"), linha}, {QStringLiteral("quebra"), QStringLiteral("\n")}, {QStringLiteral("n"), numero}});
}

// "01:30" gives 90 and "2:5" gives 125. Minutes above 59 are accepted and carried, so "1:75" is
// 135. Text without a colon, with two of them, with an empty side or with a negative number gives
// 0, which callers cannot tell from a real "00:00".
int MinutosDe(const QString& hhmm)
{
    // Read in place: "hh:mm", exactly one colon, each side a number.
    const QStringView t = QStringView(hhmm).trimmed();
    const qsizetype dois = t.indexOf(QLatin1Char(':'));
    if (dois < 0 || t.indexOf(QLatin1Char(':'), dois + 1) >= 0) return 0;
    bool okH = false, okM = false;
    const int h = t.left(dois).trimmed().toInt(&okH);
    const int m = t.mid(dois + 1).trimmed().toInt(&okM);
    return okH && okM && h >= 0 && m >= 0 ? h * 60 + m : 0;
}

// Hours are not wrapped at 24 and two digits are only the minimum: 135 gives "02:15", 1500 gives
// "25:00" and 6000 gives "100:00". MinutosDe reads all of these back to the same number.
QString TextoHoras(int minutos)
{
    return QStringLiteral("%1:%2").arg(minutos / 60, 2, 10, QLatin1Char('0')).arg(minutos % 60, 2, 10, QLatin1Char('0'));
}

} // namespace lavrix::timesheets
