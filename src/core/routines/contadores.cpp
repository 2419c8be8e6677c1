/*
 * Hands out the program's running numbers and answers small lookups by code. The counters advance
 * inside the database, in one statement or under a row lock, so that sessions do not work out the
 * same number. The forms without a database argument run on the session's connection, and those
 * that advance the settings row then refresh the data module's copy of it. A settings counter that
 * cannot be taken ends in a message and ui::Abort, whereas many of the lookups answer a database
 * error with an empty or default value.
 */
#include "core/routines/contadores.h"
#include "core/routines/ajustecore.h"

#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/datamodule/fechamento.h"
#include "core/routines/configuracaorotinas.h"
#include "core/routines/cpfcnpj.h"
#include "core/routines/texto.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QThread>

#include <stdexcept>

namespace lavrix::core {

namespace {

// Checks names that are placed in the SQL text instead of being bound: a letter or underscore
// first, then letters, digits or underscores, 63 characters at most.
bool identificadorValido(const QString& nome)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
    return re.match(nome).hasMatch();
}

// The audit row of a counter that could not be taken (best effort: the
// user has been told already).
void auditaFalhaContador(qint64 numero, const QString& tipo)
{
    try {
        GravaSeg(QStringLiteral("TParam"), QStringLiteral("Alterar"), QString::number(numero),
                 QStringLiteral("Erro:") + tipo.toUpper(), QString());
    } catch (const std::exception&) {
    }
}

// column = column + 1 in one statement, an empty counter counting as 0 (a
// new installation's counters start empty). No settings row: nothing back.
QVariant incrementa(db::Database& db, const QString& coluna)
{
    return db.scalar(QStringLiteral("UPDATE Rirod_Default_ SET %1 = COALESCE(%1, 0) + 1 RETURNING %1").arg(coluna));
}

// Returns a number or does not return: a missing settings row and a failed update both end in the
// warning and ui::Abort. A lost connection is passed on without the warning.
qint64 contadorCliente(db::Database& db, const QString& coluna, const QString& aviso)
{
    try {
        const QVariant v = incrementa(db, coluna);
        if (v.isValid() && !v.isNull()) return v.toLongLong();
    } catch (const db::DbError& e) {
        if (e.kind() == db::ErrorKind::ConnectionFailed) throw;
    }
    ui::warning(aviso);
    throw ui::Abort();
}

} // namespace

qint64 ProximoNumero(db::Database& db, const QString& tipo)
{
    // The type is matched without regard to case. An unknown type returns 0 with no message and no
    // counter touched, so 0 is not a number to use.
    const QString t = tipo.toUpper();
    QString coluna;
    if (t == QLatin1String("CPR"))
        coluna = QStringLiteral("Numcpr");
    else if (t == QLatin1String("FAT"))
        coluna = QStringLiteral("Notaf");
    else if (t == QLatin1String("FATDEB"))
        coluna = QStringLiteral("numfatura_deb");
    else
        return 0;
    try {
        const QVariant v = incrementa(db, coluna);
        // Read through a double, so a counter column of a fractional type also yields its whole
        // part; whole numbers stay exact up to 2^53.
        if (v.isValid() && !v.isNull()) return qint64(v.toDouble());
    } catch (const db::DbError& e) {
        // A lost connection is the error dialog's: it reconnects by itself.
        if (e.kind() == db::ErrorKind::ConnectionFailed) throw;
    }
    ui::error(QStringLiteral("Impossivel Atualizar numero do Tipo ") + tipo);
    // The audit row carries 0 because no number was obtained.
    auditaFalhaContador(0, tipo);
    throw ui::Abort();
}

namespace {
// The data module's settings row shows the new counter value at once.
template <typename T>
T comSistemaAtualizado(T valor)
{
    // The counter is taken while the argument is evaluated, before this refresh, so the refresh
    // reads the new value. When taking it throws, the refresh is not reached. A settings set that
    // is not open is left closed.
    if (datamGer().TSistema().isActive()) datamGer().RefreshSistema();
    return valor;
}
} // namespace

qint64 ProximoNumero(const QString& tipo) { return comSistemaAtualizado(ProximoNumero(database(), tipo)); }

namespace {
// The invoice counter as a whole number: NULL or blank as 0.
qint64 numeroUltimaNotaFiscal(const QVariant& v)
{
    // " 120 " gives 120 and a blank gives 0, so the first note is number 1.
    const QString texto = v.isNull() ? QString() : v.toString().trimmed();
    if (texto.isEmpty()) return 0;
    bool ok = false;
    const qint64 n = texto.toLongLong(&ok);
    // Text that is no number stops the numbering instead of restarting it at 1. The exception is
    // not a DbError, so it goes past the handler in ProximoNumeroNotaFiscal and reaches the
    // caller.
    if (!ok || n < 0)
        throw std::invalid_argument(
            QStringLiteral("O parâmetro \"Última Nota Fiscal\" não contém um número: %1").arg(texto).toStdString());
    return n;
}
} // namespace

// Compare-and-set: writes novo if the counter still holds what was read, and answers whether it
// did. lido must be the value as read, not the trimmed number, or a counter kept as "0099" would
// not match.
bool IncrementaUltimaNotaFiscal(db::Database& db, const QVariant& lido, const QString& novo)
{
    // NULL needs its own statement, because in SQL a comparison with = NULL is not true for any
    // row.
    if (lido.isNull())
        return db.exec(QStringLiteral("UPDATE Rirod_Default_ SET UltimaNotaFiscal = :novo WHERE UltimaNotaFiscal IS NULL"),
                       {{QStringLiteral("novo"), novo}}) > 0;
    return db.exec(QStringLiteral("UPDATE Rirod_Default_ SET UltimaNotaFiscal = :novo WHERE UltimaNotaFiscal = :lido"),
                   {{QStringLiteral("novo"), novo}, {QStringLiteral("lido"), lido.toString()}}) > 0;
}

QString ProximoNumeroNotaFiscal(db::Database& db)
{
    // The lock, the search for an existing note and the new counter value belong to one
    // transaction; the number is returned after the commit.
    db::Transaction t(db);
    QString numero;
    try {
        for (;;) {
            // Touching the row first takes its lock (the write lock on
            // SQLite), so the compare-and-set below rarely has to retry.
            bool existe = false;
            QVariant lido;
            {
                db::Query q = db.select(QStringLiteral(
                    "UPDATE Rirod_Default_ SET UltimaNotaFiscal = UltimaNotaFiscal RETURNING UltimaNotaFiscal"));
                existe = q.next();
                if (existe) lido = q.value(0);  // NULL comes back null (or invalid)
            }
            if (!existe) {
                ui::error(QStringLiteral("Erro ao incrementar o número da NF no parâmetro : "
                                         "o registro de parâmetros não existe"));
                throw ui::Abort();
            }
            // Worked out from the value just read, and written without leading zeros: "0099" is
            // followed by "100".
            numero = QString::number(numeroUltimaNotaFiscal(lido) + 1);
            // The counter has not been advanced yet, so a number already in use does not move it.
            // The next call meets the same number again until the parameter is corrected.
            if (db.scalar(QStringLiteral("SELECT 1 FROM Rirod_NotaF WHERE Numero = :n"), {{QStringLiteral("n"), numero}})
                    .isValid()) {
                ui::warning(QStringLiteral("O número gerado para a nota ( ") + numero +
                            QStringLiteral(" ) já existe no banco de dados, favor atualizar o parâmetro "
                                           "\"Última Nota Fiscal\"."));
                throw ui::Abort();
            }
            // False means the counter changed after it was read; the loop then reads it again and
            // works out another number.
            if (IncrementaUltimaNotaFiscal(db, lido, numero)) break;
        }
    } catch (const db::DbError& e) {
        if (e.kind() == db::ErrorKind::ConnectionFailed) throw;
        // The rollback comes before the message, so the row is not kept locked while the user
        // reads it.
        t.rollback();
        ui::error(QStringLiteral("Erro ao incrementar o número da NF no parâmetro : ") + ui::exceptionText(e));
        throw ui::Abort();
    }
    t.commit();
    return numero;
}

QString ProximoNumeroNotaFiscal() { return comSistemaAtualizado(ProximoNumeroNotaFiscal(database())); }

namespace {
// The firm's default account keeps the moment forms of the installation;
// the slip screen adds bank 033's short form and wallet 14 of bank 104.
QString geraNossoNumeroDoBanco(db::Database& db, const QString& numeroBanco, const QString& carteira, bool regrasTela)
{
    const QString banco = numeroBanco.trimmed();
    // A missing bank number returns an empty text without ui::Abort, so callers must check for it
    // before using the result.
    if (banco.isEmpty()) {
        ui::showMessage(QStringLiteral("Não foi possível gerar o Nosso Número, pois o número do banco não foi preenchido "
                                       "no cadastro de Contas Bancárias"));
        return {};
    }
    db::Transaction t(db);
    // The agreements of the bank are locked until the commit (the bank's
    // row is created when it has none), so the next number is worked out by
    // one session at a time; every agreement of the bank receives it.
    // On the server the rows are locked in the order of their code, so two
    // sessions never hold one agreement each while waiting for the other's;
    // the embedded database locks the whole file at the first write.
    const db::Params b{{QStringLiteral("b"), banco}};
    // Locks the bank's agreements and returns how many there are; 0 tells the code below that the
    // bank has none yet.
    const auto trava = [&db, &b]() -> int {
        if (db.engine() != db::Engine::PostgreSQL)
            return db.exec(QStringLiteral("UPDATE RIROD_COBRANCA SET NossoNumero = NossoNumero WHERE Numero = :b"), b);
        db::Query q = db.select(QStringLiteral("SELECT Codigo FROM RIROD_COBRANCA WHERE Numero = :b ORDER BY Codigo FOR UPDATE"), b);
        int n = 0;
        while (q.next()) ++n;
        return n;
    };
    // The new row takes the bank number as its code too. If another session has inserted that code
    // in the meantime, the insert does nothing. The second call then locks what is there, since
    // the first one found nothing to lock.
    if (trava() == 0) {
        db.exec(QStringLiteral("INSERT INTO RIROD_COBRANCA (Codigo, Numero) VALUES (:b, :b) ON CONFLICT (Codigo) DO NOTHING"),
                b);
        trava();
    }
    // Must come after the lock: two sessions reading before it could find the same highest number
    // and both hand out its successor.
    QStringList atuais;
    {
        db::Query q = db.query(QStringLiteral("SELECT NossoNumero FROM RIROD_COBRANCA WHERE Numero = :b"), b);
        q.exec();
        while (q.next()) atuais.append(q.value(0).toString());
    }
    QString novo;
    // These two banks count upwards, from the highest number among their agreements. For 341,
    // "00000123" and a blank give 124, filled to 8 digits; 237 uses 11. Every other bank gets the
    // current date and time.
    if (banco == QLatin1String("341") || banco == QLatin1String("237")) {
        const int largura = banco == QLatin1String("341") ? 8 : 11;
        qint64 maior = 0;
        for (const QString& a : atuais) maior = std::max(maior, ApenasNumeros(a).toLongLong());
        novo = CompletaZeros(QString::number(maior + 1), largura);
    } else {
        // The moment has 14 digits, or 12 when the year is written with two. The short form
        // applies to bank 033 on the slip screen, and to any bank in an installation with that
        // adjustment.
        const bool curto = (regrasTela && banco == QLatin1String("033")) ||
                           TemAjusteCore(datamGer().instalacao(), DiferencaCore::NossoNumeroAnoCurto);
        const QString formato = curto ? QStringLiteral("ddMMyyhhmmss") : QStringLiteral("ddMMyyyyhhmmss");
        // The prefix lengthens the number to 16 digits, or 14 with the short year. It has to be
        // added again at each retry below, because the stored numbers are compared as a whole.
        const QString prefixo =
            regrasTela && banco == QLatin1String("104") && carteira.trimmed() == QLatin1String("14") ? QStringLiteral("14")
                                                                                                     : QString();
        novo = prefixo + QDateTime::currentDateTime().toString(formato);
        // Within the same second the moment would repeat: wait for the next.
        while (atuais.contains(novo)) {
            QThread::msleep(50);
            novo = prefixo + QDateTime::currentDateTime().toString(formato);
        }
    }
    db.exec(QStringLiteral("UPDATE RIROD_COBRANCA SET NossoNumero = :n WHERE Numero = :b"),
            {{QStringLiteral("n"), novo}, {QStringLiteral("b"), banco}});
    t.commit();
    return novo;
}
} // namespace

QString GeraNossoNumero(db::Database& db)
{
    // The bank is found through the default account of the settings row. If that account does not
    // exist or has no bank number, the text is empty and the user gets the message about the
    // missing bank.
    const QString conta = LeConfiguracaoRotinas(db).banco;
    const QString banco =
        db.scalar(QStringLiteral("SELECT b_NumeroBanco FROM rirod_banco WHERE Codigo = :c"), {{QStringLiteral("c"), conta}})
            .toString()
            .trimmed();
    return geraNossoNumeroDoBanco(db, banco, QString(), false);
}

QString GeraNossoNumero(db::Database& db, const QString& numeroBanco, const QString& carteira)
{
    return geraNossoNumeroDoBanco(db, numeroBanco, carteira, true);
}

QString GeraNossoNumero() { return GeraNossoNumero(database()); }

QString ProximoShortCode(db::Database& db)
{
    // Only numeric short codes count (a code with a letter would stop every
    // new client otherwise).
    const qint64 maior =
        db.scalar(QStringLiteral("SELECT MAX(CAST(Short_code AS BIGINT)) FROM Rirod_CliFor "
                                 "WHERE TipoCF IN ('C', 'A') AND Short_code <> '' AND NumeroValido(Short_code) = 1"))
            .toLongLong();
    // With no numeric code yet the answer is "0001", four digits; after that the next number is
    // filled to five, so 41 leads to "00042".
    const qint64 proximo = maior + 1;
    if (maior <= 0 || proximo < 1) return QStringLiteral("0001");
    return CompletaZeros(QString::number(proximo), 5);
}

QString ProximoShortCode() { return ProximoShortCode(database()); }

qint64 NumeraIdentCliente(db::Database& db)
{
    return contadorCliente(db, QStringLiteral("Num_ident_cliente"),
                           QStringLiteral("Ocorreu um erro ao numerar o Identificador do Cliente"));
}
qint64 NumeraIdentCliente() { return comSistemaAtualizado(NumeraIdentCliente(database())); }

qint64 NumeraCodContabil(db::Database& db)
{
    return contadorCliente(db, QStringLiteral("Num_cod_contabil"),
                           QStringLiteral("Ocorreu um erro ao numerar o código contábil do Cliente"));
}
qint64 NumeraCodContabil() { return comSistemaAtualizado(NumeraCodContabil(database())); }

void IncrementaNumeroProposta()
{
    database().exec(QStringLiteral("UPDATE Rirod_Parametros SET ParametroInt = COALESCE(ParametroInt, 0) + 1 "
                                   "WHERE SiglaParametro = 'NumerarProposta'"));
}

QString LeNumeroProposta()
{
    // If several rows carry this parameter, the one with the lowest CodParametro is read.
    const QVariant v = database().scalar(QStringLiteral(
        "SELECT ParametroInt FROM Rirod_Parametros WHERE SiglaParametro = 'NumerarProposta' ORDER BY CodParametro LIMIT 1"));
    return v.isNull() ? QStringLiteral("0") : QString::number(v.toLongLong());
}

QString ProximoNumeroProposta(db::Database& db)
{
    // Advances and reads in one statement, so the number returned is the one this call produced.
    // Without a parameter row the answer is "0", with no message and no ui::Abort.
    const QVariant v = db.scalar(QStringLiteral("UPDATE Rirod_Parametros SET ParametroInt = COALESCE(ParametroInt, 0) + 1 "
                                                "WHERE SiglaParametro = 'NumerarProposta' RETURNING ParametroInt"));
    return v.isNull() ? QStringLiteral("0") : QString::number(v.toLongLong());
}

QString ProximoID(const QString& coluna, const QString& tabela)
{
    // An unusable name gives an empty text, the same answer as a database error below.
    if (!identificadorValido(coluna) || !identificadorValido(tabela)) return {};
    try {
        // On an empty table MAX is NULL and reads as 0, which becomes "1"; a highest value of 7
        // gives "8". The number is read, not reserved.
        const qint64 id =
            database().scalar(QStringLiteral("SELECT MAX(%1) + 1 AS ID FROM %2").arg(coluna, tabela)).toLongLong();
        return id <= 0 ? QStringLiteral("1") : QString::number(id);
    } catch (const db::DbError&) {
        return {};
    }
}

QString MaiorNumDocCPR(const QList<qint64>& ids)
{
    // An empty list would leave IN (), which PostgreSQL rejects.
    if (ids.isEmpty()) return {};
    QStringList marcas;
    db::Params p;
    for (int i = 0; i < ids.size(); ++i) {
        // One bound marker per id: three ids give :i0,:i1,:i2, each with its own entry in the
        // parameters.
        marcas << QStringLiteral(":i%1").arg(i);
        p.insert(QStringLiteral("i%1").arg(i), ids.at(i));
    }
    return database()
        .scalar(QStringLiteral("SELECT MAX(NumDoc) FROM Rirod_ContaPr WHERE Cpr_ident IN (%1)").arg(marcas.join(QLatin1Char(','))), p)
        .toString();
}

void VerificaFechamentoCPR(qint64 cprIdent)
{
    // Returning normally means the operation may go on. That is also the answer for an id of 0 or
    // less, for an installation with this parameter on and for a record that is not found.
    if (cprIdent <= 0 || datamGer().LeParametroLogico(QStringLiteral("CancFaturaSemVerificarBloqueio"))) return;
    db::Query q = database().query(QStringLiteral("SELECT Dt_baixa, Dt_aceite FROM Rirod_ContaPr WHERE Cpr_Ident = :id"),
                                   {{QStringLiteral("id"), cprIdent}});
    q.exec();
    if (!q.next()) return;
    // 30/12/1899 counts as an empty date, just like an invalid one.
    auto valida = [](const QDateTime& d) { return d.isValid() && d.date() != QDate(1899, 12, 30); };
    const QDateTime baixa = q.dateTime(QStringLiteral("Dt_baixa"));
    const QDateTime aceite = q.dateTime(QStringLiteral("Dt_aceite"));
    // Dt_baixa decides when it is filled, otherwise Dt_aceite. With neither filled, there is no
    // month to check and the call passes.
    const QDateTime data = valida(baixa) ? baixa : aceite;
    if (valida(data) && !VerificaMesFechadoFin(data)) throw ui::Abort();
}

// --- lookups ------------------------------------------------------------------------

QString BuscaDescricao(const QString& codigo, int tipo, bool manterCodigo, bool /*usaCache*/)
{
    if (codigo.isEmpty()) return {};
    struct Fonte { int tipo; const char* sql; };
    // Codes are compared case- and accent-insensitively, but as whole
    // values (no wildcards).
    static const Fonte fontes[] = {
        {0, "SELECT Nome FROM Rirod_CliFor WHERE fold(Codigo) = fold(:c)"},
        {1, "SELECT Razao FROM Rirod_CliFor WHERE fold(Codigo) = fold(:c)"},
        {2, "SELECT Nome FROM Rirod_Advogado WHERE fold(Codigo) = fold(:c)"},
        {3, "SELECT Descricao FROM Rirod_TipoLan WHERE fold(Codigo) = fold(:c)"},
        {4, "SELECT Descricao FROM Rirod_Setor WHERE fold(Codigo) = fold(:c)"},
        {5, "SELECT moeda FROM rirod_banco WHERE fold(Codigo) = fold(:c)"},
        {6, "SELECT Descricao FROM Rirod_Unidade WHERE fold(Codigo) = fold(:c)"},
        {7, "SELECT Descricao FROM Rirod_Codigo WHERE fold(Codigo) = fold(:c)"},
        {8, "SELECT descricao FROM Rirod_ListaBancos WHERE codigo = :n"},
        {10, "SELECT Nome FROM Rirod_Sistema WHERE fold(Codigo) = fold(:c)"},
        {11, "SELECT descricao FROM Rirod_Contratos_Tipo WHERE id = :n"},
        {12, "SELECT descricao FROM Rirod_Pastas WHERE codigo_comp = :c"},
        {13, "SELECT descricao FROM Rirod_decisoes WHERE Codigo = :c"},
        {14, "SELECT Descricao FROM rirod_banco WHERE fold(Codigo) = fold(:c)"},
    };
    const Fonte* fonte = nullptr;
    for (const auto& f : fontes)
        if (f.tipo == tipo) fonte = &f;
    // A tipo outside the table, 9 included, gives an empty text even with manterCodigo, which
    // applies to a code that was looked up and not found.
    if (!fonte) return {};
    bool ehNumero = false;
    // Sources keyed by a number use :n, the others :c. Both are bound whatever the source; a code
    // that is not a number goes in as -1.
    const qint64 n = codigo.trimmed().toLongLong(&ehNumero);
    try {
        db::Query q = database().query(QString::fromLatin1(fonte->sql) + QStringLiteral(" LIMIT 1"),
                                       {{QStringLiteral("c"), codigo}, {QStringLiteral("n"), ehNumero ? n : -1}});
        q.exec();
        // The sources name their column differently, so the result is taken from the first column,
        // whatever its name.
        if (q.next()) return q.text(q.columnName(0));
        return manterCodigo ? codigo : QString();
    } catch (const db::DbError& e) {
        ui::error(QStringLiteral("Erro ao localizar registro :") + e.text());
        return {};
    }
}

QString BuscaIdiomaCliente(const QString& cliente)
{
    return database()
        .scalar(QStringLiteral("SELECT Idioma_FT_Deb FROM VW_Rirod_Clientes WHERE Codigo = :c"), {{QStringLiteral("c"), cliente}})
        .toString();
}

QString AdvogadoDoUsuario(const QString& usuario)
{
    // The lawyer's code is kept in the CPFCGC column of the user's row.
    return database()
        .scalar(QStringLiteral("SELECT CPFCGC FROM Rirod_Sistema WHERE Codigo = :u"), {{QStringLiteral("u"), usuario}})
        .toString();
}

QString NomeDoUsuario(const QString& usuario)
{
    return database()
        .scalar(QStringLiteral("SELECT Nome FROM Rirod_Sistema WHERE Codigo = :u"), {{QStringLiteral("u"), usuario}})
        .toString();
}

QString BuscaConfigMensalidade(const QString& cliente)
{
    // A client with several configurations gets the one with the lowest codigo; one with none gets
    // "0", not an empty text.
    const QVariant v = database().scalar(
        QStringLiteral("SELECT codigo FROM Rirod_ConfigWendal WHERE cliente = :c ORDER BY codigo LIMIT 1"),
        {{QStringLiteral("c"), cliente}});
    return v.isValid() && !v.isNull() ? v.toString() : QStringLiteral("0");
}

QVariant LeConfigMensalidade(const QString& codigo, const QString& coluna, int modo)
{
    try {
        // Mode 5 ignores codigo and coluna and asks whether any configuration exists: "ok" if so,
        // otherwise an invalid QVariant, unlike the empty text of the other modes.
        if (modo == 5) {
            const qint64 n = database().scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_ConfigWendal")).toLongLong();
            return n > 0 ? QVariant(QStringLiteral("ok")) : QVariant();
        }
        if (!identificadorValido(coluna)) return QString();
        bool ok = false;
        const qint64 c = codigo.trimmed().toLongLong(&ok);
        const QVariant v = database().scalar(QStringLiteral("SELECT %1 FROM Rirod_ConfigWendal WHERE Codigo = :c").arg(coluna),
                                             {{QStringLiteral("c"), ok ? c : 0}});
        // A missing row, NULL and an empty value all become an empty text, so callers have one
        // case to test. A codigo that is not a number is searched as 0.
        if (!v.isValid() || v.isNull() || v.toString().isEmpty()) return QString();
        return v;
    } catch (const db::DbError&) {
        return QString();
    }
}

namespace {
// coluna goes into the SQL text unchecked, so callers must pass fixed names, as the three
// functions below do. An unknown codMov yields no value, which LeFlag reads as false.
QVariant flagCodMov(const QString& coluna, const QString& codMov)
{
    return database().scalar(QStringLiteral("SELECT %1 FROM Rirod_CodMov WHERE Codigo = :c").arg(coluna),
                             {{QStringLiteral("c"), codMov}});
}
} // namespace

bool ObrigaValorMovimentacao(const QString& codMov)
{
    try {
        return LeFlag(flagCodMov(QStringLiteral("obriga_vlr_mov"), codMov));
    } catch (const db::DbError& e) {
        // A lost connection is passed on; any other database error counts as not required.
        // ObrigaDecisaoMov answers false for both, and MostraCliMov lets both through.
        if (e.kind() == db::ErrorKind::ConnectionFailed) throw;
        return false;
    }
}

bool ObrigaDecisaoMov(const QString& codMov)
{
    try {
        return LeFlag(flagCodMov(QStringLiteral("obriga_decisao"), codMov));
    } catch (const db::DbError&) {
        return false;
    }
}

bool MostraCliMov(const QString& codMov) { return LeFlag(flagCodMov(QStringLiteral("MostraCli"), codMov)); }

bool ComponenteVisivel(const QString& componente)
{
    try {
        db::Query q = database().query(
            QStringLiteral("SELECT a.Seca_Visible FROM rirod_secComponente c JOIN Rirod_secAcesso a ON a.Seca_Sec_id = c.Sec_id "
                           "WHERE c.Sec_componente = :n ORDER BY a.Seca_id LIMIT 1"),
            {{QStringLiteral("n"), componente}});
        q.exec();
        // A component with no access row is visible, whereas a database error hides it. Among
        // several rows the lowest Seca_id decides.
        return q.next() ? LeFlag(q.value(0)) : true;
    } catch (const db::DbError&) {
        return false;
    }
}

int ContaPrazosPendentes(const QString& advogado, bool comSegundoAdvogado)
{
    // Each deadline counts once, however many of its copy rows name the
    // lawyer; one branch per way of being the lawyer's keeps each on its index.
    db::Database& db = database();
    const QString agora = db.dialect().now();
    // The day the warning starts: a deadline on the 10th with Aviso_dias 3 counts from the 7th,
    // and an empty Aviso_dias means no days ahead. Rows whose Status is not 0 are left out.
    const QString aviso = db.dialect().addDays(QStringLiteral("T.Data_Prazo"), QStringLiteral("-COALESCE(T.Aviso_dias, 0)"));
    const QString vencido = QStringLiteral("T.Status = 0 AND (T.Data_Prazo <= %1 OR %2 <= %1)").arg(agora, aviso);
    QString sql = QStringLiteral("SELECT COUNT(*) FROM (SELECT T.Ident FROM Rirod_Agenda_table T WHERE T.Advogado = :a AND %1 "
                                 "UNION SELECT T.Ident FROM Rirod_Copia_Prazo C JOIN Rirod_Agenda_table T ON T.Ident = C.Ident_Agenda "
                                 "WHERE C.Advogado = :a AND %1")
                      .arg(vencido);
    // The subquery is still open here and is closed by ") X" below, so this branch joins the same
    // UNION and a deadline found by several branches still counts once.
    if (comSegundoAdvogado)
        sql += QStringLiteral(" UNION SELECT T.Ident FROM Rirod_Agenda_table T WHERE T.Advogado_or = :a AND %1").arg(vencido);
    sql += QStringLiteral(") X");
    return db.scalar(sql, {{QStringLiteral("a"), advogado}}).toInt();
}

QString DadosUnidadeRelatorio(const QString& item, const QString& unidade)
{
    try {
        db::Query q = database().query(QStringLiteral("SELECT * FROM Rirod_Unidade WHERE Codigo = :u"), {{QStringLiteral("u"), unidade}});
        q.exec();
        if (!q.next()) return {};
        // item is matched exactly, capitals included; anything but these two names gives an empty
        // text, as do an unknown unit and a database error.
        if (item == QLatin1String("CNPJ")) return FormataCPFCNPJ(q.text(QStringLiteral("CNPJ")));
        if (item != QLatin1String("RODAPE")) return {};
        QString out;
        // Appends a column with its separator in front; a NULL column adds neither, so no
        // separator is left over for it.
        auto parte = [&](const char* coluna, const QString& antes) {
            if (q.isNull(QLatin1String(coluna))) return;
            out += antes + q.text(QLatin1String(coluna));
        };
        parte("Endereco", QString());
        parte("num_endereco", QStringLiteral(" - "));
        parte("complemento_endereco", QStringLiteral(" - "));
        parte("Bairro", QStringLiteral(" - "));
        if (!q.isNull(QStringLiteral("Cep"))) {
            // Reduced to digits first, so a stored "12345-678" and "12345678" both print as
            // 12345-678.
            const QString cep = ApenasNumeros(q.text(QStringLiteral("Cep")));
            out += QStringLiteral(" - CEP ") + cep.left(5) + QLatin1Char('-') + cep.mid(5, 3);
        }
        parte("Cidade", QStringLiteral(" - "));
        parte("UF", QStringLiteral(" - "));
        parte("fone_1", QStringLiteral(" - Tel. "));
        return out;
    } catch (const db::DbError&) {
        return {};
    }
}

} // namespace lavrix::core
