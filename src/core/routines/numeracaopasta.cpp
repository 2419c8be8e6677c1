#include "core/routines/numeracaopasta.h"

#include "core/routines/configuracaorotinas.h"
#include "core/routines/texto.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/ui/prompt.h"

namespace lavrix::core {

namespace {

// Messages go to the user, or to the message text in quiet mode.
struct Avisos {
    bool silencioso;
    QString* mensagem;
    bool erro = false;

    void erroBox(const QString& texto)
    {
        erro = true;
        if (silencioso)
            *mensagem = texto;
        else
            ui::error(texto);
    }
    void informacao(const QString& texto)
    {
        if (silencioso)
            *mensagem = texto;
        else
            ui::information(texto);
    }
};

qint64 maiorNumero(db::Database& db, const QString& sql, const db::Params& p)
{
    const QVariant v = db.scalar(sql, p);
    return v.isValid() && !v.isNull() ? v.toLongLong() : 0;
}

// The greatest value found under a run (start `inicio`, `tamanho` long,
// 1-based) of folder numbers, read as a whole number. Only numbers whose
// part under the run is made of digits take part, and the comparison is
// numeric ("100" beats "99").
const char* const kParteNumerica =
    "LENGTH(Numero) >= :fim AND NumeroValido(SUBSTR(Numero, :ini, :tam)) = 1";

qint64 maiorSequencia(db::Database& db, const QString& codigoContem, int inicio, int tamanho)
{
    QString sql = QStringLiteral("SELECT MAX(CAST(SUBSTR(Numero, :ini, :tam) AS BIGINT)) FROM Rirod_Pastas WHERE ") +
                  QLatin1String(kParteNumerica);
    db::Params p{{QStringLiteral("ini"), inicio}, {QStringLiteral("tam"), tamanho}, {QStringLiteral("fim"), inicio + tamanho - 1}};
    if (!codigoContem.isNull()) {
        sql += QStringLiteral(" AND Codigo LIKE :codigo");
        p.insert(QStringLiteral("codigo"), QStringLiteral("%") + codigoContem + QStringLiteral("%"));
    }
    return maiorNumero(db, sql, p);
}

struct Contexto {
    db::Database& db;
    GeradorPasta gerador;
    Avisos& avisos;
    const DadosPasta& dados;
    QString shortCode;
    QString codigoPasta; // the folder code that will be stored
};

QString zeros(qint64 valor, int n) { return CompletaZeros(QString::number(valor), n); }

// Numbers by the mask; false after an error box (the rest of the mask is
// then read without effect).
void numeraPorMascara(Contexto& c, const QString& mascara, QString& numero)
{
    const bool segundo = c.gerador == GeradorPasta::NumeraPastaMascara;
    for (const TrechoMascara& t : TrechosMascara(mascara)) {
        const QChar letra = t.letra;
        const int n = t.tamanho;
        const int inicio = int(numero.size()) + 1; // where this run's part starts in the number

        if (letra == QLatin1Char('P') || letra == QLatin1Char('T') || letra == QLatin1Char('U')) {
            const QString rotulo = RotuloTrechoMascara(letra);
            const QString valor = letra == QLatin1Char('P')   ? c.dados.tipoProjeto
                                  : letra == QLatin1Char('T') ? c.dados.tribunal
                                                              : c.dados.uf;
            if (EstaVazio(valor)) {
                c.avisos.erroBox(QStringLiteral("O campo ") + rotulo +
                                 QStringLiteral(" necessário para a numeração não foi preenchido. Preencha o campo e tente "
                                                "novamente."));
                return;
            }
            if (valor.size() > n)
                c.avisos.informacao(QStringLiteral("O campo ") + rotulo +
                                    (segundo ? QStringLiteral(" contém") : QStringLiteral(" contem")) +
                                    QStringLiteral(" mais dados que o tamanho estipulado pela Máscara. O sistema irá numerar "
                                                   "a pasta mas informacões podem ser perdidas."));
            QString parte = valor.left(n);
            if (segundo && letra == QLatin1Char('P')) parte = PreencheTexto(parte, QStringLiteral("0"), QStringLiteral("E"), n);
            numero += parte;
        } else if (letra == QLatin1Char('C')) {
            // The client's sequence, read under this run in the client's numbers.
            numero += zeros(maiorSequencia(c.db, c.shortCode.left(8), inicio, n) + 1, n);
        } else if (letra == QLatin1Char('S')) {
            // Count of the folder's numbers with this prefix, plus one; past the
            // greatest one under this run when folders were removed.
            const QString sql =
                QStringLiteral("SELECT COUNT(*) AS qtd, MAX(CASE WHEN ") + QLatin1String(kParteNumerica) +
                QStringLiteral(" THEN CAST(SUBSTR(Numero, :ini, :tam) AS BIGINT) END) AS maior FROM Rirod_Pastas "
                               "WHERE Codigo = :codigo AND SUBSTR(Numero, 1, :lp) = :prefixo");
            db::Query q = c.db.query(sql, {{QStringLiteral("ini"), inicio},
                                           {QStringLiteral("tam"), n},
                                           {QStringLiteral("fim"), inicio + n - 1},
                                           {QStringLiteral("codigo"), c.codigoPasta},
                                           {QStringLiteral("lp"), int(numero.size())},
                                           {QStringLiteral("prefixo"), numero}});
            q.exec();
            qint64 seq = 0;
            if (q.next()) seq = qMax(q.toLongLong(QStringLiteral("qtd")), q.toLongLong(QStringLiteral("maior")));
            numero += zeros(seq + 1, n);
        } else if (letra == QLatin1Char('X')) {
            // The general sequence over all folders, read under this run.
            const qint64 proximo = maiorSequencia(c.db, QString(), inicio, n) + 1;
            numero += segundo ? zeros(proximo, n).right(n) : zeros(proximo, n);
        } else {
            numero += QString(n, letra);
        }
    }
}

void numeraSemMascara(Contexto& c, QString& numero)
{
    const QString busca = c.codigoPasta.left(8);
    const QVariant v = c.db.scalar(
        QStringLiteral("SELECT MAX(CAST(Numero AS BIGINT)) FROM Rirod_Pastas WHERE Codigo LIKE :codigo "
                       "AND Numero <> '' AND LENGTH(Numero) <= 18 AND NumeroValido(Numero) = 1"),
        {{QStringLiteral("codigo"), QStringLiteral("%") + busca + QStringLiteral("%")}});
    if (!v.isValid() || v.isNull()) {
        numero = QStringLiteral("000001");
        return;
    }
    const QString lido = QString::number(v.toLongLong());
    const QString proximo = QString::number(v.toLongLong() + 1);
    if (lido.size() <= 6)
        numero = CompletaZeros(proximo, 6);
    else if (lido.size() <= 10)
        numero = CompletaZeros(proximo, int(lido.size()));
    else
        numero = proximo;
}

bool numera(db::Database& db, GeradorPasta gerador, QString& codigoCliente, QString& numero, Avisos& avisos,
            const DadosPasta& dados)
{
    numero.clear();
    if (EstaVazio(codigoCliente)) {
        avisos.erroBox(QStringLiteral("O cliente não foi preenchido. Impossível numerar."));
        return false;
    }
    const QString shortCode =
        db.scalar(QStringLiteral("SELECT Short_code FROM VW_Rirod_Clientes WHERE Codigo = :Cod"),
                  {{QStringLiteral("Cod"), codigoCliente}})
            .toString()
            .trimmed();
    if (shortCode.isEmpty()) {
        avisos.erroBox(QStringLiteral("O cliente não possui o Short Code Preenchido em seu Cadastro. Impossível numerar."));
        return false;
    }
    const ConfiguracaoRotinas cfg = LeConfiguracaoRotinas(db);
    if (cfg.usaSiglaCentro && EstaVazio(dados.setor)) {
        avisos.erroBox(QStringLiteral("O setor de custo não foi preenchido. Impossível numerar."));
        return false;
    }
    QString sigla;
    if (cfg.usaSiglaCentro)
        sigla = db.scalar(QStringLiteral("SELECT COALESCE(sigla_setor, '') FROM Rirod_Setor WHERE Codigo = :cod"),
                          {{QStringLiteral("cod"), dados.setor}})
                    .toString()
                    .trimmed();
    Contexto c{db, gerador, avisos, dados, shortCode, sigla + shortCode};
    if (!cfg.mascaraNumeroPasta.isEmpty())
        numeraPorMascara(c, cfg.mascaraNumeroPasta, numero);
    else
        numeraSemMascara(c, numero);
    codigoCliente = c.codigoPasta;
    return !avisos.erro;
}

} // namespace

QList<TrechoMascara> TrechosMascara(const QString& mascara)
{
    QList<TrechoMascara> trechos;
    for (qsizetype i = 0; i < mascara.size();) {
        qsizetype j = i;
        while (j < mascara.size() && mascara.at(j) == mascara.at(i)) ++j;
        trechos.append({mascara.at(i), int(j - i)});
        i = j;
    }
    return trechos;
}

QString RotuloTrechoMascara(QChar letra)
{
    if (letra == QLatin1Char('P')) return QStringLiteral("Tipo de Projeto/Processo");
    if (letra == QLatin1Char('T')) return QStringLiteral("Tribunal/local");
    if (letra == QLatin1Char('U')) return QStringLiteral("UF");
    return {};
}

bool GeraNumeroPasta(db::Database& db, QString& codigoCliente, QString& numero, QString& mensagem,
                     const DadosPasta& dados, bool silencioso)
{
    Avisos avisos{silencioso, &mensagem};
    return numera(db, GeradorPasta::GeraNumeroPasta, codigoCliente, numero, avisos, dados);
}

bool GeraNumeroPasta(QString& codigoCliente, QString& numero, QString& mensagem, const QString& tipoProjeto,
                     const QString& uf, const QString& tribunal, const QString& setor, bool silencioso)
{
    return GeraNumeroPasta(database(), codigoCliente, numero, mensagem, DadosPasta{tipoProjeto, uf, tribunal, setor},
                           silencioso);
}

bool NumeraPastaMascara(db::Database& db, QString& codigoCliente, QString& numero, const DadosPasta& dados)
{
    QString nada;
    Avisos avisos{false, &nada};
    return numera(db, GeradorPasta::NumeraPastaMascara, codigoCliente, numero, avisos, dados);
}

bool NumeraPastaMascara(QString& codigoCliente, QString& numero, const QString& tipoProjeto, const QString& uf,
                        const QString& tribunal, const QString& setor)
{
    return NumeraPastaMascara(database(), codigoCliente, numero, DadosPasta{tipoProjeto, uf, tribunal, setor});
}

bool GravaPastaNumerada(db::Database& db, GeradorPasta gerador, const QString& cliente, const DadosPasta& dados,
                        const std::function<void(const QString& codigo, const QString& numero)>& grava, int tentativas)
{
    const auto numera = [&](QString& codigo, QString& numero) {
        codigo = cliente;
        QString mensagem;
        return gerador == GeradorPasta::GeraNumeroPasta ? GeraNumeroPasta(db, codigo, numero, mensagem, dados, false)
                                                         : NumeraPastaMascara(db, codigo, numero, dados);
    };
    return GravaPastaNumerada(db, numera, grava, tentativas);
}

bool GravaPastaNumerada(db::Database& db, const std::function<bool(QString& codigo, QString& numero)>& numera,
                        const std::function<void(const QString& codigo, const QString& numero)>& grava, int tentativas)
{
    for (int tentativa = 1;; ++tentativa) {
        QString codigo, numero;
        if (!numera(codigo, numero)) return false;
        try {
            db::Transaction t(db);
            grava(codigo, numero);
            t.commit();
            return true;
        } catch (const db::DbError& e) {
            if (e.kind() != db::ErrorKind::UniqueViolation || tentativa >= tentativas) throw;
        }
    }
}

} // namespace lavrix::core
